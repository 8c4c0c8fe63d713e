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
    clips.LoadArrived(soundsFolder);
    return clips;
}

void LevelSoundClips::LoadArrived(const std::filesystem::path& soundsFolder) {
    for (const File& file : Files()) {
        engine::AudioClipRef& clip = this->*file.clip;
        const std::filesystem::path path = soundsFolder / file.name;
        std::error_code error;
        if (clip || (std::filesystem::file_size(path, error) == 0 && !error)) {
            continue;  // decoded already, or still on its way
        }
        clip = engine::AudioClip::Load(path);  // a missing or unreadable file says so
    }
}
