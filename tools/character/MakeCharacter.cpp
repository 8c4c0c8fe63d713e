// make_character FOLDER: writes every generated character into FOLDER (the committed copies are
// in assets/characters; a test checks that they are the same as fresh ones).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/character/CharacterGltf.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: make_character FOLDER (an existing folder)\n");
        return 2;
    }
    for (const CharacterLook& look : CharacterLooks()) {
        const std::string path = (std::filesystem::path(argv[1]) / look.file).string();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << MakeCharacterGltf(look);
        file.close();
        if (!file) {
            std::fprintf(stderr, "make_character: could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("make_character: wrote %s\n", path.c_str());
    }
    return 0;
}
