#pragma once
// The level's sounds, decoded once when the level's data is read (<assets>/sounds, made by
// tools/sounds) and shared by every build of the scene. An empty file is a sound still on its
// way: the web package fetches the sounds while the first level plays, with empty files
// standing in for them until then (web/stage_assets.py). Its clip stays null, which plays
// nothing, and each build of the scene looks for it again (LoadArrived).

#include <array>
#include <filesystem>

#include "engine/audio/AudioClip.h"

struct LevelSoundClips {
    engine::AudioClipRef tap;       // a touch zone pressed
    engine::AudioClipRef drag;      // the loop under a drag; its pitch follows the match
    engine::AudioClipRef chime;     // a part finished
    engine::AudioClipRef done;      // the done button
    engine::AudioClipRef fanfare;   // the win screen
    engine::AudioClipRef clink;     // one flying coin arriving
    engine::AudioClipRef click;     // any other button
    engine::AudioClipRef purchase;  // an improvement bought

    // Each clip's file in the sounds folder.
    struct File {
        const char* name;
        engine::AudioClipRef LevelSoundClips::*clip;
    };
    static const std::array<File, 8>& Files();

    // Throws engine::AudioClipError naming the file that is missing or unreadable.
    static LevelSoundClips Load(const std::filesystem::path& soundsFolder);
    // Decodes the clips still on their way whose file is no longer empty; throws as Load does
    // for an unreadable one. One whose file is gone (its download failed) stays silent.
    void LoadArrived(const std::filesystem::path& soundsFolder);
};
