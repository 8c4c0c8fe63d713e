#pragma once
// The committed built-in character, read once for all the tests of a binary.

#include <string>

#include "content/character/CharacterModel.h"

inline std::string ShippedCharacterPath() {
    return std::string(FACESCULPT_SOURCE_DIR) + "/assets/characters/Character.gltf";
}

inline const CharacterModel& ShippedCharacter() {
    static const CharacterModel model = LoadCharacterModel(ShippedCharacterPath());
    return model;
}
