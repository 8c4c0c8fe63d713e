#pragma once
// The level scene's designer data between builds, for a run that watches its files (--watch).
// A level, installer or material file that changed on disk is read again, with its own loader,
// before the next build; language files at once, into the scene's LanguageManager, so the
// shown texts change. A file that fails to load keeps the data it had, and the loader's fault
// (naming the file, the field and the value) is logged as an error; each reload logs one line
// naming its files. Main thread only.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/level/LevelScene.h"
#include "engine/platform/FileWatcher.h"

class LevelSceneReload {
public:
    // Reads the language files into `data` (the scene hands them to its LanguageManager from
    // then on) and watches every file `data` came from.
    LevelSceneReload(std::filesystem::path assetsRoot, LevelSceneData data);

    const LevelSceneData& Data() const { return data_; }

    // Checks the files when the watcher's interval has passed since the last check (`now`:
    // seconds of real time); language files that changed are reloaded at once. Allocates
    // nothing while nothing changed.
    void Poll(double now);
    // Before a build: checks the files now, then reads again every part whose files changed.
    void ReloadChanged();

private:
    // What one loader reads: each is reloaded as a whole, or kept as a whole.
    enum Part { DataFile, ArtFile, OverridesFile, Levels, Patterns, Languages, PartCount };

    void WatchFiles();
    void Note(const std::vector<engine::FileEvent>& events);
    void Reload(Part part);
    void ReloadLanguages();
    // Reads `part` from the files again into data_; throws AssetError.
    void Read(Part part);
    std::filesystem::path LanguageFolder() const;

    std::filesystem::path assetsRoot_;
    LevelSceneData data_;
    engine::FileWatcher watcher_;
    // Each watched path with the part it belongs to, in watch order.
    std::vector<std::pair<std::filesystem::path, Part>> files_;
    // The changed files of each part since it was last read, in the order they changed.
    std::array<std::vector<std::filesystem::path>, PartCount> changed_;
};
