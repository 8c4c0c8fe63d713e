/*
 * Turns JSON files into the game's configuration objects: levels, a list of levels, and three
 * installer structs. Each loader opens its document, passes ExpectOnly the member names it reads,
 * then copies fields out through the small readers above it. Optional members leave the target's
 * initial value alone, while bad values are reported through Fail on the field concerned. The
 * level list loader calls the level loader for each entry, so loading a list also checks its
 * levels. A new setting has to be added both to the ExpectOnly list and to the reads.
 */
#include "src/game/ConfigLoader.h"

namespace {

// An absent field leaves `out` untouched, so the value the caller put there is the default.
void ReadBool(const JsonField& object, const char* name, bool& out) {
    if (auto field = object.Optional(name)) {
        out = field->Bool();
    }
}

// -1 (no override) or a count from 0: a negative balance or level has no meaning.
void ReadOverride(const JsonField& object, const char* name, int& out) {
    if (auto field = object.Optional(name)) {
        // -1 and 0 pass, -2 fails. `out` is assigned before the check, so it already holds the bad
        // value when Fail is called.
        out = field->Int();
        if (out < -1) {
            field->Fail("expected -1 (no override) or a count from 0");
        }
    }
}

// A target weight: 0 to 100; in a level that is not standard, exactly 0 or 100, since each
// target picks the range of the part's random start.
float ReadWeight(const JsonField& entry, const char* name, bool standart) {
    const JsonField field = entry.Member(name);
    const float weight = field.Float();
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(weight >= 0.f && weight <= 100.f)) {
        field.Fail("expected a weight from 0 to 100");
    }
    // Exact comparison works because 0 and 100 have exact float forms. A weight of 50 passes in a
    // standard level and fails here.
    if (!standart && weight != 0.f && weight != 100.f) {
        field.Fail("expected 0 or 100, as standartBlendShapes is false");
    }
    return weight;
}

// A present field replaces the whole list instead of adding to it.
void ReadStrings(const JsonField& object, const char* name, std::vector<std::string>& out) {
    if (auto field = object.Optional(name)) {
        out = field->Strings();
    }
}

}  // namespace

LevelSO LoadLevel(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"name", "character", "standartBlendShapes", "blendShapes"});

    // The file name without its extension is the fallback: "Forest.json" gives "Forest".
    std::string name = file.stem().string();
    if (auto field = root.Optional("name")) {
        name = field->String();
    }
    JsonField character = root.Member("character");
    if (character.String().empty()) {
        character.Fail("expected the name of a character template");
    }
    // Has to be known before the entries are read, since it decides which weights they may hold.
    // Absent means false, the stricter rule.
    bool standart = false;
    ReadBool(root, "standartBlendShapes", standart);

    JsonField shapesField = root.Member("blendShapes");
    std::vector<JsonField> entries = shapesField.Array();
    const auto& partNames = LevelSO::FacePartNames();
    // The loop below indexes partNames with the entry's position, so the sizes must agree before
    // it starts.
    if (entries.size() != partNames.size()) {
        shapesField.Fail("expected an entry for each of the " + std::to_string(partNames.size()) +
                         " face parts");
    }
    std::vector<ConfigureBlendShape> shapes;
    for (size_t i = 0; i < entries.size(); ++i) {
        const JsonField& entry = entries[i];
        entry.ExpectOnly({"name", "width", "height"});
        // The part comes from the position alone, so reordering entries in the file assigns their
        // weights to other parts.
        ConfigureBlendShape shape(partNames[i]);
        // The index makes the part; a name that disagrees shows a designer's mix-up.
        if (auto partName = entry.Optional("name"); partName && partName->String() != shape.name) {
            partName->Fail("expected \"" + shape.name + "\", the name of face part " +
                           std::to_string(i));
        }
        shape.width = ReadWeight(entry, "width", standart);
        shape.height = ReadWeight(entry, "height", standart);
        shapes.push_back(std::move(shape));
    }
    return LevelSO(std::move(name), character.String(), standart, std::move(shapes));
}

std::vector<LevelSO> LoadLevelList(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"levels"});
    JsonField list = root.Member("levels");
    std::vector<LevelSO> levels;
    for (const JsonField& entry : list.Array()) {
        std::string name = entry.String();
        std::filesystem::path relative(name);
        // Only a bare file name passes: "sub/a.json" and "../a.json" both have a parent path.
        if (name.empty() || relative.is_absolute() || relative.has_parent_path()) {
            entry.Fail("expected a level file name in the list's folder");
        }
        // With an error code the check returns false instead of throwing, so a path that cannot be
        // examined is also reported against its entry.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file.parent_path() / relative, error)) {
            entry.Fail("expected a level file that exists in the list's folder");
        }
        // Levels keep the order of the list, and a name listed twice is loaded twice.
        levels.push_back(LoadLevel(file.parent_path() / relative));
    }
    // Callers can count on at least one level in the result.
    if (levels.empty()) {
        list.Fail("expected at least one level");
    }
    return levels;
}

DataInstaller LoadDataInstaller(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"DebugMode", "EnableAds", "TapControl", "JoystickControl", "ShowJoystick",
                     "SwipeControl", "Nicknames"});
    // Settings missing from the file keep the defaults of a fresh DataInstaller.
    DataInstaller data;
    ReadBool(root, "DebugMode", data.DebugMode);
    ReadBool(root, "EnableAds", data.EnableAds);
    ReadBool(root, "TapControl", data.TapControl);
    ReadBool(root, "JoystickControl", data.JoystickControl);
    ReadBool(root, "ShowJoystick", data.ShowJoystick);
    ReadBool(root, "SwipeControl", data.SwipeControl);
    ReadStrings(root, "Nicknames", data.Nicknames);
    return data;
}

ArtInstaller LoadArtInstaller(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"GradientSky", "LanguageFonts", "PositiveEmoji", "NegativeEmoji"});
    ArtInstaller art;
    if (auto sky = root.Optional("GradientSky")) {
        art.GradientSky = sky->Gradient();
    }
    ReadStrings(root, "LanguageFonts", art.LanguageFonts);
    ReadStrings(root, "PositiveEmoji", art.PositiveEmoji);
    ReadStrings(root, "NegativeEmoji", art.NegativeEmoji);
    return art;
}

OverridesInstaller LoadOverridesInstaller(const std::filesystem::path& file) {
    JsonDocument document(file);
    JsonField root = document.Root();
    root.ExpectOnly({"Enable", "Coins", "Improvement0Level", "Improvement1Level", "LanguageCode"});
    OverridesInstaller overrides;
    // Enable is only stored here: the other overrides are read and checked even when it is false.
    ReadBool(root, "Enable", overrides.Enable);
    ReadOverride(root, "Coins", overrides.Coins);
    ReadOverride(root, "Improvement0Level", overrides.Improvement0Level);
    ReadOverride(root, "Improvement1Level", overrides.Improvement1Level);
    if (auto code = root.Optional("LanguageCode")) {
        overrides.LanguageCode = code->String();
    }
    return overrides;
}
