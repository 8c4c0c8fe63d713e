/*
 * Keeps the level scene's data in step with the files it was read from. File events are first
 * filed as changed paths under the part they belong to, and a later step reads each such part
 * again as a whole. Level, installer and material parts wait for the next build, while language
 * files are read during a poll, once a language manager exists. A read that throws leaves that
 * part's data as it was, because new values are assigned only after their loader has returned.
 */
#include "content/level/LevelSceneReload.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/Resources.h"
#include "src/config/ConfigLoader.h"
#include "src/data/AssetError.h"
#include "src/localization/LanguageManager.h"

namespace {

namespace fs = std::filesystem;

constexpr char kLanguageFolder[] = "Lang";

std::string FileList(const std::vector<fs::path>& files) {
    std::string list;
    for (const fs::path& file : files) {
        list += (list.empty() ? "" : ", ") + file.string();
    }
    return list;
}

}  // namespace

LevelSceneReload::LevelSceneReload(fs::path assetsRoot, LevelSceneData data)
    : assetsRoot_(std::move(assetsRoot)), data_(std::move(data)) {
    // Must come before WatchFiles, which dereferences the optional to list the language files.
    data_.languageFiles =
        engine::Resources(LevelScene::ResourcesRoot(assetsRoot_)).LoadAllText(kLanguageFolder);
    WatchFiles();
    engine::Debug::Log("Watching " + std::to_string(watcher_.Count()) + " designer files in " +
                       assetsRoot_.string());
}

fs::path LevelSceneReload::LanguageFolder() const {
    return LevelScene::ResourcesRoot(assetsRoot_) / kLanguageFolder;
}

// Runs again after a level list or language reload. Paths already watched are skipped, so only new
// ones are added; a path that dropped out of the list stays watched.
void LevelSceneReload::WatchFiles() {
    const fs::path installers = assetsRoot_ / "installers";
    const fs::path materials = assetsRoot_ / "materials";
    std::vector<std::pair<fs::path, Part>> files{
        {installers / "DataInstaller.json", DataFile},
        {installers / "ArtInstaller.json", ArtFile},
        {installers / "OverridesInstaller.json", OverridesFile},
        {materials / "Materials.json", Patterns},
        {materials / "MaterialInstaller.json", Patterns},
        {materials / "ScenePatterns.json", Patterns},
        {LanguageFolder(), Languages},  // a language file added or removed
    };
    const fs::path levelList = assetsRoot_ / "levels" / "levels.json";
    files.emplace_back(levelList, Levels);
    for (fs::path& level : LevelListFiles(levelList)) {
        files.emplace_back(std::move(level), Levels);
    }
    for (const engine::TextAsset& language : *data_.languageFiles) {
        files.emplace_back(language.path, Languages);
    }
    for (auto& [file, part] : files) {
        if (!watcher_.IsWatched(file)) {
            // Both lists grow together, so an event's path can be traced to its part; the path is
            // moved only after the watcher has been given it.
            watcher_.Watch(file);
            files_.emplace_back(std::move(file), part);
        }
    }
}

void LevelSceneReload::Poll(double now) {
    Note(watcher_.Poll(now));
    // Without a manager the changed paths stay noted, and a later poll picks them up.
    if (!changed_[Languages].empty() && LanguageManager::InstanceIsNotNull()) {
        Reload(Languages);
    }
}

void LevelSceneReload::ReloadChanged() {
    Note(watcher_.Check());
    for (int part = 0; part < PartCount; ++part) {
        // Languages wait for a manager to take them: the new scene's, at its first poll.
        if (part != Languages && !changed_[part].empty()) {
            Reload(static_cast<Part>(part));
        }
    }
}

void LevelSceneReload::Note(const std::vector<engine::FileEvent>& events) {
    for (const engine::FileEvent& event : events) {
        const auto entry = std::find_if(files_.begin(), files_.end(), [&event](const auto& file) {
            return file.first == event.path;
        });
        if (entry == files_.end()) {
            continue;  // every watched path is listed; a stray one is nothing to reload
        }
        std::vector<fs::path>& changed = changed_[entry->second];
        // A file saved twice between two builds is noted once, so it is named once in the log and
        // its part is read once.
        if (std::find(changed.begin(), changed.end(), event.path) == changed.end()) {
            changed.push_back(event.path);
        }
    }
}

void LevelSceneReload::Reload(Part part) {
    // The names are taken before the list is cleared, since both log lines need them. Clearing
    // before the read means a faulty file is not tried again until another change in its part is
    // noted.
    const std::string files = FileList(changed_[part]);
    changed_[part].clear();
    try {
        Read(part);
    } catch (const std::exception& fault) {
        engine::Debug::LogError("Not reloaded (" + files +
                                "), the data before stays: " + fault.what());
        return;
    }
    engine::Debug::Log("Reloaded " + files);
}

void LevelSceneReload::Read(Part part) {
    const fs::path installers = assetsRoot_ / "installers";
    switch (part) {
        case DataFile:
            data_.dataInstaller = LoadDataInstaller(installers / "DataInstaller.json");
            break;
        case ArtFile:
            data_.artInstaller = LoadArtInstaller(installers / "ArtInstaller.json");
            break;
        case OverridesFile:
            data_.overridesInstaller =
                LoadOverridesInstaller(installers / "OverridesInstaller.json");
            break;
        case Levels: {
            std::vector<LevelSO> levels = LoadLevelList(assetsRoot_ / "levels" / "levels.json");
            // Runs before the new levels are stored: if a character name is bad this throws, and
            // the old list stays in use.
            LevelScene::RegisterNewCharacters(assetsRoot_);
            data_.levels = std::move(levels);
            WatchFiles();  // the list may name other files now
            break;
        }
        case Patterns:
            data_.patterns = LevelPatterns::Load(assetsRoot_);
            break;
        case Languages:
            ReloadLanguages();
            break;
        case PartCount:
            break;
    }
}

void LevelSceneReload::ReloadLanguages() {
    std::vector<engine::TextReadFailure> failures;
    std::vector<engine::TextAsset> files = engine::Resources(LevelScene::ResourcesRoot(assetsRoot_))
                                               .LoadAllText(kLanguageFolder, &failures);
    if (!failures.empty()) {
        throw AssetError(failures.front().path + ": cannot be read: " + failures.front().reason);
    }
    if (files.empty()) {  // the texts would all show their keys
        throw AssetError(LanguageFolder().string() + ": holds no language file");
    }
    // Reached only through Poll, which has checked that the instance exists. The manager takes the
    // files first; if it reports an error, the stored files stay unchanged for the next build.
    if (const std::string error = LanguageManager::Instance()->ReloadLanguageFiles(files);
        !error.empty()) {
        throw AssetError(error);
    }
    data_.languageFiles = std::move(files);
    WatchFiles();  // a language file may have been added
}
