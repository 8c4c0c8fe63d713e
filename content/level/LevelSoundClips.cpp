#include "content/level/LevelSoundClips.h"

LevelSoundClips LevelSoundClips::Load(const std::filesystem::path& soundsFolder) {
    const auto load = [&](const char* file) { return engine::AudioClip::Load(soundsFolder / file); };
    LevelSoundClips clips;
    clips.tap = load("tap.wav");
    clips.drag = load("drag.wav");
    clips.chime = load("chime.wav");
    clips.done = load("done.wav");
    clips.fanfare = load("fanfare.wav");
    clips.clink = load("clink.wav");
    clips.click = load("click.wav");
    clips.purchase = load("purchase.wav");
    return clips;
}
