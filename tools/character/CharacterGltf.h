#pragma once
// A generated character as a glTF 2.0 file (docs/CHARACTERS.md says what it holds). The same
// text on every run, so the committed files can be checked against fresh ones.

#include <string>

#include "tools/character/CharacterLook.h"

std::string MakeCharacterGltf(const CharacterLook& look);
