#pragma once
// The built-in character as a glTF 2.0 file (see assets/characters/README.md for what it holds).
// The same text on every run, so the committed file can be checked against a fresh one.

#include <string>

std::string MakeCharacterGltf();
