#include "content/level/LevelSoundClips.h"

const std::array<LevelSoundClips::File, 8>& LevelSoundClips::Files() {
    static constexpr std::array<File, 8> files = {{
        {"tap.wav", &LevelSoundClips::tap},
        {"drag.wav", &LevelSoundClips::drag},
        {"chime.wav", &LevelSoundClips::chime},
        {"done.wav", &LevelSoundClips::done},
        {"fanfare.wav", &LevelSoundClips::fanfare},
        {"clink.wav", &LevelSoundClips::clink},
        {"click.wav", &LevelSoundClips::click},
        {"purchase.wav", &LevelSoundClips::purchase},
    }};
    return files;
}

LevelSoundClips LevelSoundClips::Load(const std::filesystem::path& soundsFolder) {
    LevelSoundClips clips;
    for (const File& file : Files()) {
        clips.*file.clip = engine::AudioClip::Load(soundsFolder / file.name);
    }
    return clips;
}
