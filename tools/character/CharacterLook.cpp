/*
 * Holds the fixed table of characters as plain data. Each builder starts from a default
 * CharacterLook, fills in its file name and colours, and overrides just the proportions that
 * differ from the defaults in the header. CharacterLooks gathers the results into one static array
 * and hands out a view of it, so callers share the same read-only table.
 */
#include "tools/character/CharacterLook.h"

namespace {

CharacterLook BuiltIn() {
    // The colours have no default values, so a builder must set all eight; one left out would hold
    // indeterminate numbers. The proportions do have defaults, and this look keeps every one, so
    // editing a default in the header reshapes it.
    CharacterLook look;
    // The field is a string_view and owns no text. A string literal lives as long as the program;
    // a temporary std::string here would leave it dangling.
    look.file = "Character.gltf";
    look.skin = {1.0, 0.8, 0.66};
    look.lips = {0.86, 0.42, 0.45};
    look.iris = {0.16, 0.22, 0.36};
    look.hair = {0.38, 0.24, 0.15};
    look.brows = {0.32, 0.21, 0.14};
    look.shirt = {0.3, 0.62, 0.85};
    look.trousers = {0.22, 0.26, 0.4};
    look.shoes = {0.36, 0.22, 0.15};
    return look;
}

// Deep skin, big black hair, round wide face, large eyes.
CharacterLook Ada() {
    CharacterLook look;
    look.file = "Ada.gltf";
    look.skin = {0.42, 0.27, 0.18};
    look.lips = {0.55, 0.27, 0.27};
    look.iris = {0.2, 0.12, 0.07};
    look.hair = {0.08, 0.07, 0.07};
    look.brows = {0.1, 0.08, 0.07};
    look.shirt = {0.95, 0.75, 0.2};
    look.trousers = {0.3, 0.2, 0.35};
    look.shoes = {0.9, 0.9, 0.88};
    // Applied to the finished head, so it also stretches the features: the eye radius of 0.030
    // below ends up 0.0312 wide and 0.0291 high.
    look.headScale = {1.04, 0.97, 1.0};
    look.eyeRadius = 0.030;
    look.browThickness = 0.006;
    look.hairReachDegrees = 80.0;
    // Tilt and reach work together. A tilt of 0.7 leans the cap's axis atan(0.7), about 35
    // degrees, backwards, so a reach of 80 degrees ends about 45 degrees from straight up at the
    // forehead and 115 at the back.
    look.hairTilt = 0.7;
    look.hairVolume = 1.09;
    return look;
}

// Olive skin, a short crop, a broad face with a big nose and heavy brows.
CharacterLook Bruno() {
    CharacterLook look;
    look.file = "Bruno.gltf";
    look.skin = {0.8, 0.6, 0.45};
    look.lips = {0.72, 0.4, 0.38};
    look.iris = {0.24, 0.16, 0.08};
    look.hair = {0.25, 0.15, 0.08};
    look.brows = {0.2, 0.12, 0.06};
    look.shirt = {0.8, 0.22, 0.2};
    look.trousers = {0.25, 0.35, 0.55};
    look.shoes = {0.15, 0.15, 0.15};
    look.headScale = {1.08, 0.95, 1.02};
    look.eyeSpacing = 0.058;
    look.eyeRadius = 0.026;
    look.noseScale = 1.2;
    look.lipsHalfLength = 0.044;
    look.browHalfLength = 0.030;
    look.browThickness = 0.0068;
    // With the default tilt of 0.5 (about 27 degrees) the rim lies about 28 degrees from straight
    // up in front and 82 behind, so it stays above the horizontal all round.
    look.hairReachDegrees = 55.0;
    look.hairVolume = 1.025;
    return look;
}

// Pale and red-haired, a long narrow face, thin brows, hair long at the back.
CharacterLook Mira() {
    CharacterLook look;
    look.file = "Mira.gltf";
    look.skin = {1.0, 0.87, 0.8};
    look.lips = {0.9, 0.45, 0.5};
    look.iris = {0.2, 0.45, 0.25};
    look.hair = {0.7, 0.3, 0.12};
    look.brows = {0.55, 0.25, 0.12};
    look.shirt = {0.3, 0.65, 0.4};
    look.trousers = {0.35, 0.3, 0.25};
    look.shoes = {0.5, 0.2, 0.2};
    look.headScale = {0.94, 1.06, 0.98};
    look.eyeSpacing = 0.052;
    look.eyeRadius = 0.029;
    look.noseScale = 0.85;
    look.lipsHalfLength = 0.036;
    look.browThickness = 0.0042;
    look.hairReachDegrees = 82.0;
    look.hairTilt = 0.75;
    look.hairVolume = 1.06;
    return look;
}

// Light tan skin, black hair with a fringe, a shallow face and small eyes.
CharacterLook Kenji() {
    CharacterLook look;
    look.file = "Kenji.gltf";
    look.skin = {0.93, 0.76, 0.6};
    look.lips = {0.8, 0.45, 0.42};
    look.iris = {0.12, 0.08, 0.05};
    look.hair = {0.06, 0.06, 0.09};
    look.brows = {0.08, 0.08, 0.1};
    look.shirt = {0.55, 0.35, 0.75};
    look.trousers = {0.15, 0.15, 0.2};
    look.shoes = {0.9, 0.3, 0.2};
    look.headScale = {1.0, 1.0, 0.95};
    look.eyeSpacing = 0.056;
    look.eyeRadius = 0.025;
    look.noseScale = 0.9;
    look.hairReachDegrees = 62.0;
    // A small tilt brings the hair forward: 62 - 14 gives a front rim about 48 degrees from
    // straight up.
    look.hairTilt = 0.25;
    look.hairVolume = 1.05;
    return look;
}

// Fair skin, blond hair, blue eyes, a slightly long face.
CharacterLook Lena() {
    CharacterLook look;
    look.file = "Lena.gltf";
    look.skin = {0.98, 0.82, 0.72};
    look.lips = {0.88, 0.4, 0.48};
    look.iris = {0.25, 0.45, 0.75};
    look.hair = {0.9, 0.75, 0.4};
    look.brows = {0.65, 0.5, 0.3};
    look.shirt = {0.95, 0.5, 0.6};
    look.trousers = {0.85, 0.85, 0.8};
    look.shoes = {0.3, 0.3, 0.35};
    look.headScale = {0.97, 1.02, 1.0};
    look.eyeRadius = 0.030;
    look.lipsHalfLength = 0.038;
    look.hairReachDegrees = 76.0;
    look.hairTilt = 0.6;
    look.hairVolume = 1.05;
    return look;
}

// Brown skin, grey receding hair, a big head with a big nose and heavy brows.
CharacterLook Omar() {
    CharacterLook look;
    look.file = "Omar.gltf";
    look.skin = {0.58, 0.38, 0.26};
    look.lips = {0.6, 0.32, 0.3};
    look.iris = {0.18, 0.12, 0.08};
    look.hair = {0.6, 0.6, 0.62};
    look.brows = {0.45, 0.45, 0.46};
    look.shirt = {0.15, 0.55, 0.55};
    look.trousers = {0.4, 0.33, 0.25};
    look.shoes = {0.2, 0.12, 0.08};
    look.headScale = {1.05, 1.04, 1.03};
    look.eyeSpacing = 0.057;
    look.eyeRadius = 0.026;
    look.noseScale = 1.25;
    look.lipsHalfLength = 0.042;
    look.browHalfLength = 0.029;
    look.browThickness = 0.0065;
    look.hairReachDegrees = 60.0;
    look.hairTilt = 1.0;
    look.hairVolume = 1.03;
    return look;
}

}  // namespace

std::span<const CharacterLook> CharacterLooks() {
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid. The size must follow the list: a larger number would add blank looks without a file
    // name.
    static const std::array<CharacterLook, 7> looks = {BuiltIn(), Ada(),  Bruno(), Mira(),
                                                       Kenji(),   Lena(), Omar()};
    return looks;
}
