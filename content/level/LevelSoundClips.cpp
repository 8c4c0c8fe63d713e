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

namespace {

// Whether the file is there with something in it; an empty one is a sound still on its way.
bool HasArrived(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error || size > 0;  // a file that cannot be sized is left to the decoder to name
}

}  // namespace

LevelSoundClips LevelSoundClips::Load(const std::filesystem::path& soundsFolder) {
    LevelSoundClips clips;
    for (const File& file : Files()) {
        const std::filesystem::path path = soundsFolder / file.name;
        if (HasArrived(path)) {
            clips.*file.clip = engine::AudioClip::Load(path);  // a missing file says so
        }
    }
    return clips;
}

void LevelSoundClips::LoadArrived(const std::filesystem::path& soundsFolder) {
    for (const File& file : Files()) {
        engine::AudioClipRef& clip = this->*file.clip;
        const std::filesystem::path path = soundsFolder / file.name;
        // A stand-in gone without its sound (the later download failed) stays silent.
        if (!clip && std::filesystem::exists(path) && HasArrived(path)) {
            clip = engine::AudioClip::Load(path);
        }
    }
}
