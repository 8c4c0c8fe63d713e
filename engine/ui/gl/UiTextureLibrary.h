#pragma once
// The textures UI sprites name (UiSprite::textureName): a texture registered with
// Graphics::SetNamedTexture under that name, else the PNG file of that path under the
// resources root, read once. A name that is neither (an absolute path or one with "..",
// which could leave the root, counts as neither) is logged once and draws as plain colour.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;
class Texture2D;

class UiTextureLibrary {
public:
    explicit UiTextureLibrary(std::filesystem::path resourcesRoot)
        : resourcesRoot_(std::move(resourcesRoot)) {}

    // The texture of that name, or nullptr (plain colour): an empty name, or none found.
    const Texture* Find(const std::string& name);
    // Reads every PNG file under the resources root not read yet, so that no frame decodes
    // one (game code keeps sprites of its own to show later), and calls `use` with each.
    template <class Use>
    void LoadAll(Use use);

private:
    std::shared_ptr<Texture2D> Load(const std::string& name) const;
    std::vector<std::string> PngFiles() const;  // relative to the root

    std::filesystem::path resourcesRoot_;
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> files_;  // nullptr: failed
};

template <class Use>
void UiTextureLibrary::LoadAll(Use use) {
    for (const std::string& name : PngFiles()) {
        if (const Texture* texture = Find(name)) {
            use(*texture);
        }
    }
}

}  // namespace engine
