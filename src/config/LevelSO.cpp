/*
 * Holds one level's data by face-part index: reordering FacePartNames would give the shapes in
 * existing level files to other parts.
 */
#include "src/config/LevelSO.h"

const std::vector<std::string>& LevelSO::FacePartNames() {
    static const std::vector<std::string> names = {
        "Lips",        "LeftEye",  "RightEye", "RightEyeBrow",
        "LeftEyeBrow", "RightEar", "LeftEar",  "Nouse",
    };
    return names;
}

LevelSO::LevelSO() {
    for (const std::string& part : FacePartNames()) {
        blendShapes_.emplace_back(part);
    }
}

LevelSO::LevelSO(std::string name, std::string characterTemplate, bool standartBlendShapes,
                 std::vector<ConfigureBlendShape> blendShapes)
    : name_(std::move(name)),
      characterTemplate_(std::move(characterTemplate)),
      standartBlendShapes_(standartBlendShapes),
      blendShapes_(std::move(blendShapes)) {}

// Looked up on each call, so a template registered after the level was loaded is found.
const engine::Template* LevelSO::Character() const {
    return engine::TemplateLibrary::Find(characterTemplate_);
}
