/*
 * Turns level numbers into file paths and changes the level list and the level files through an
 * EditorModel. LevelPaths gives the order, and the edits that take a level number check it against
 * that list before they start. The changes themselves run in a function handed to Edit, which
 * receives the files by path. AddLevel and DuplicateLevel meet in InsertLevel, which finds a free
 * file name and lists the new file. A level number is a place in the list, so an add, move or
 * removal can make a number held elsewhere mean another level.
 */
#include "app/facesculpt/editor/model/LevelEdits.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// The position here is the part number: FacePartName looks names up by it, and AddLevel writes one
// blendShapes entry per name in this order. Reordering the names would make new levels disagree
// with those already written.
constexpr const char* kPartNames[kFaceParts] = {
    "Lips", "LeftEye", "RightEye", "RightEyeBrow", "LeftEyeBrow", "RightEar", "LeftEar", "Nouse"};

DesignerJson& ListEntries(DesignerFiles& files) {
    return files.at(kLevelListPath).at("levels");
}

[[noreturn]] void Refuse(const std::string& path, const std::string& field,
                         const std::string& what) {
    throw EditRefused({path, field, what});
}

// The field counts from 0 and the message from 1: index 5 in a list of 5 is refused at levels[5]
// with "there is no level 6 of 5". With an empty list every index is refused.
void CheckLevelIndex(const EditorModel& model, int level) {
    const int count = static_cast<int>(LevelPaths(model).size());
    if (level < 0 || level >= count) {
        Refuse(kLevelListPath, "levels[" + std::to_string(level) + "]",
               "there is no level " + std::to_string(level + 1) + " of " + std::to_string(count));
    }
}

// 33.333 becomes 33.3, while 50.04 becomes 50.0, which has no fraction left and is stored as the
// integer 50.
DesignerJson WeightValue(float weight) {
    const double tenths = std::round(static_cast<double>(weight) * 10.0) / 10.0;
    if (tenths == std::round(tenths)) {
        return static_cast<int>(tenths);
    }
    return tenths;
}

// A level file name the list, the files and the folder do not have yet.
std::string NewLevelFile(const EditorModel& model) {
    for (int number = 1;; ++number) {
        const std::string name = "Level" + std::to_string(number) + ".json";
        // The disk is asked as well as the model because RemoveLevel leaves a level's file behind,
        // and a new level must not take over its name.
        if (!model.Files().contains("levels/" + name) &&
            !std::filesystem::exists(model.Root() / "levels" / name)) {
            return name;
        }
    }
}

// Puts `level` (a level file's contents) into a new file listed at place `at`.
int InsertLevel(EditorModel& model, DesignerJson level, int at) {
    const std::string name = NewLevelFile(model);
    level["name"] = std::filesystem::path(name).stem().string();
    model.Edit([&](DesignerFiles& files) {
        files["levels/" + name] = level;
        DesignerJson& entries = ListEntries(files);
        // A place equal to the list's size is allowed and appends, which is how AddLevel uses it.
        entries.insert(entries.begin() + at, name);
    });
    return at;
}

}  // namespace

const char* FacePartName(int part) {
    return part >= 0 && part < kFaceParts ? kPartNames[part] : "";
}

std::vector<std::string> LevelPaths(const EditorModel& model) {
    std::vector<std::string> paths;
    const DesignerJson& list = model.File(kLevelListPath);
    const auto entries = list.find("levels");
    // A missing or malformed list reads as no levels, so CheckLevelIndex then refuses whatever
    // number it is given.
    if (entries == list.end() || !entries->is_array()) {
        return paths;
    }
    for (const DesignerJson& entry : *entries) {
        if (entry.is_string()) {
            paths.push_back("levels/" + entry.get<std::string>());
        }
    }
    return paths;
}

std::string LevelPath(const EditorModel& model, int level) {
    CheckLevelIndex(model, level);
    return LevelPaths(model)[static_cast<size_t>(level)];
}

std::vector<std::string> CharacterNames(const std::filesystem::path& assetsRoot) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(assetsRoot / "characters", error)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".gltf" && file != "Character.gltf") {
            names.push_back(file);
        }
    }
    std::sort(names.begin(), names.end());
    // Added after the sort to stay first, because RegisterEditorScene skips the first name and
    // registers the rest as files. Character.gltf is passed over above so the built-in character
    // is not offered twice.
    names.insert(names.begin(), "Character");
    return names;
}

void SetTargetWeight(EditorModel& model, int level, int part, WeightAxis axis, float weight) {
    const std::string path = LevelPath(model, level);
    const char* key = axis == WeightAxis::Width ? "width" : "height";
    const std::string field = "blendShapes[" + std::to_string(part) + "]." + key;
    // value() returns a copy, which this reference keeps alive until the function ends. A level
    // without blendShapes gives an empty array, so the check below refuses every part.
    const DesignerJson& shapes = model.File(path).value("blendShapes", DesignerJson::array());
    if (part < 0 || part >= static_cast<int>(shapes.size())) {
        Refuse(path, field, "the level has " + std::to_string(shapes.size()) + " face parts");
    }
    model.Edit(
        [&](DesignerFiles& files) {
            files.at(path).at("blendShapes").at(static_cast<size_t>(part))[key] =
                WeightValue(weight);
        },
        path + ":" + field);
}

void SetStandard(EditorModel& model, int level, bool standard) {
    const std::string path = LevelPath(model, level);
    model.Edit([&](DesignerFiles& files) { files.at(path)["standartBlendShapes"] = standard; });
}

void SetCharacter(EditorModel& model, int level, const std::string& character) {
    const std::string path = LevelPath(model, level);
    model.Edit([&](DesignerFiles& files) { files.at(path)["character"] = character; });
}

void MoveLevel(EditorModel& model, int from, int to) {
    CheckLevelIndex(model, from);
    CheckLevelIndex(model, to);
    model.Edit([&](DesignerFiles& files) {
        DesignerJson& entries = ListEntries(files);
        DesignerJson moved = entries.at(static_cast<size_t>(from));
        entries.erase(entries.begin() + from);
        // The target is the place after the removal: moving 0 to 2 in A, B, C first leaves B, C
        // and then gives B, C, A.
        entries.insert(entries.begin() + to, moved);
    });
}

int AddLevel(EditorModel& model) {
    DesignerJson level;
    level["name"] = "";
    level["character"] = "Character";
    level["standartBlendShapes"] = true;
    level["blendShapes"] = DesignerJson::array();
    for (const char* part : kPartNames) {
        level["blendShapes"].push_back({{"name", part}, {"width", 0}, {"height", 0}});
    }
    return InsertLevel(model, std::move(level), static_cast<int>(LevelPaths(model).size()));
}

int DuplicateLevel(EditorModel& model, int level) {
    const std::string path = LevelPath(model, level);
    // InsertLevel takes the contents by value, so the new name goes into the copy and the source
    // level keeps its own. Copying level 2 gives level 3, and the later levels move up by one.
    return InsertLevel(model, model.File(path), level + 1);
}

void RemoveLevel(EditorModel& model, int level) {
    CheckLevelIndex(model, level);
    model.Edit([&](DesignerFiles& files) {
        DesignerJson& entries = ListEntries(files);
        entries.erase(entries.begin() + level);
    });
}

}  // namespace app
