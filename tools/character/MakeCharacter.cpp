// make_character OUTPUT.gltf: writes the built-in character (the committed copy is
// assets/characters/Character.gltf; a test checks that the two are the same).

#include <cstdio>
#include <fstream>

#include "tools/character/CharacterGltf.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_character OUTPUT.gltf\n");
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << MakeCharacterGltf();
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_character: could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("make_character: wrote %s\n", argv[1]);
    return 0;
}
