#pragma once
// One level: the character to instantiate and the target shape of each face part.

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "src/config/ConfigureBlendShape.h"

class LevelSO {
public:
    // Eight entries, "Lips" to "Nouse", in face-part order, each with width and height 0.
    LevelSO();
    LevelSO(std::string name, std::string characterTemplate, bool standartBlendShapes,
            std::vector<ConfigureBlendShape> blendShapes);

    const std::string& Name() const { return name_; }
    // The character template, looked up by name in the template library; nullptr when no
    // template of that name is registered.
    const engine::Template* Character() const;
    const std::string& CharacterName() const { return characterTemplate_; }
    bool StandartBlendShape() const { return standartBlendShapes_; }
    const std::vector<ConfigureBlendShape>& BlendShapes() const { return blendShapes_; }

    // The default face-part names, by face-part index.
    static const std::vector<std::string>& FacePartNames();

private:
    std::string name_ = "Level";
    std::string characterTemplate_;
    bool standartBlendShapes_ = false;
    std::vector<ConfigureBlendShape> blendShapes_;
};
