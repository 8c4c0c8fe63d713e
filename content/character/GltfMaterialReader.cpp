/*
 * Builds an engine material from each glTF material. Colours from the base factor and from the
 * extras both end in ColorOf, which fails with the caller's description of the value. Numbers
 * returns an empty list for malformed input instead of failing, so that ColorOf raises the error
 * for it.
 */
#include "content/character/GltfMaterialReader.h"

#include <cmath>
#include <limits>

namespace {

// The numbers of an array of numbers; nothing for any other value.
std::vector<double> Numbers(const tinygltf::Value& value) {
    // ArrayLen is 0 for a value that is no array, so the loop then adds nothing.
    std::vector<double> numbers;
    for (size_t i = 0; i < value.ArrayLen(); ++i) {
        const tinygltf::Value& item = value.Get(static_cast<int>(i));
        if (!item.IsNumber()) {
            // Skipping just this item could leave three numbers and let [1, "x", 1, 1] pass as a
            // colour.
            return {};
        }
        numbers.push_back(item.GetNumberAsDouble());
    }
    return numbers;
}

}  // namespace

// Keeps the file's order without gaps, since primitives name their material by its index in this
// list.
std::vector<std::shared_ptr<engine::Material>> GltfMaterialReader::ReadAll() const {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (size_t i = 0; i < file_.Model().materials.size(); ++i) {
        materials.push_back(Read(i));
    }
    return materials;
}

engine::Color GltfMaterialReader::ColorOf(const std::vector<double>& channels,
                                          const std::string& what) const {
    bool valid = channels.size() == 3 || channels.size() == 4;
    for (double c : channels) {
        valid = valid && std::abs(c) <= std::numeric_limits<float>::max();  // not NaN either
    }
    if (!valid) {
        file_.Fail(what + " is not a colour of three or four float numbers");
    }
    auto channel = [&](size_t i) { return static_cast<float>(channels[i]); };
    // A colour of three channels gets alpha 1.
    return {channel(0), channel(1), channel(2), channels.size() == 4 ? channel(3) : 1.f};
}

std::shared_ptr<engine::Material> GltfMaterialReader::Read(size_t index) const {
    const tinygltf::Material& m = file_.Model().materials[index];
    // The index replaces a missing name, both in the material and in errors.
    std::string name = m.name.empty() ? "material " + std::to_string(index) : m.name;
    std::string what = "material " + GltfFile::Quoted(name);
    const tinygltf::Value& extras = m.extras;
    std::string shader = "Standard";
    if (extras.Has("shader")) {
        if (!extras.Get("shader").IsString()) {
            file_.Fail(what + ": extras.shader is not a string");
        }
        shader = extras.Get("shader").Get<std::string>();
    }
    auto material = std::make_shared<engine::Material>(name, shader);
    material->SetColor("_Color", ColorOf(m.pbrMetallicRoughness.baseColorFactor,
                                         what + ": pbrMetallicRoughness.baseColorFactor"));
    if (extras.Has("colors")) {
        const tinygltf::Value& colors = extras.Get("colors");
        if (!colors.IsObject()) {
            file_.Fail(what + ": extras.colors is not an object");
        }
        for (const std::string& key : colors.Keys()) {
            material->SetColor(key,
                               ColorOf(Numbers(colors.Get(key)), what + ": extras.colors." + key));
        }
    }
    return material;
}
