// make_sounds FOLDER: writes the game's sounds as WAV files into FOLDER (the committed copies
// are in assets/sounds; a test checks that they are the same as fresh ones).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/sounds/GameSounds.h"
#include "tools/sounds/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: make_sounds FOLDER (an existing folder)\n");
        return 2;
    }
    for (const sounds::GameSound& sound : sounds::MakeGameSounds()) {
        const std::string path = (std::filesystem::path(argv[1]) / sound.file).string();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << sounds::EncodeWav(sound.samples, sounds::SampleRate);
        file.close();
        if (!file) {
            std::fprintf(stderr, "make_sounds: could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("make_sounds: wrote %s\n", path.c_str());
    }
    return 0;
}
