#pragma once
// A parsed glTF file as its readers share it: the model and the file's name, which every error
// about it starts with ("Hero.gltf: mesh 'Face' has 21 morph targets; ...").

#include <string>

#include "content/character/TinyGltf.h"

class GltfFile {
public:
    GltfFile(const tinygltf::Model& model, std::string name)
        : model_(model), name_(std::move(name)) {}

    const tinygltf::Model& Model() const { return model_; }
    const std::string& Name() const { return name_; }
    // Throws AssetError "name: what".
    [[noreturn]] void Fail(const std::string& what) const;
    // A name from the file as errors quote it: in quotes, cut to a short excerpt.
    static std::string Quoted(const std::string& name);

private:
    const tinygltf::Model& model_;
    std::string name_;
};
