/*
 * Resolves texture names, asking the graphics registry first and then a cache of PNG files filled
 * on demand. The registry is asked on each lookup, so a texture registered later takes the place
 * of a cached file of the same name. LoadAll goes through Find too, so both share one cache.
 */
#include "engine/ui/gl/UiTextureLibrary.h"

#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/gl/PngTexture.h"

namespace engine {

const Texture* UiTextureLibrary::Find(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    if (const std::shared_ptr<Texture> named = Graphics::FindNamedTexture(name)) {
        return named.get();  // the registry keeps it alive
    }
    auto found = files_.find(name);
    if (found == files_.end()) {
        // A failed load is stored as a null pointer, so the file is not tried and logged again on
        // the next lookup.
        found = files_.emplace(name, Load(name)).first;
    }
    return found->second.get();
}

std::shared_ptr<Texture2D> UiTextureLibrary::Load(const std::string& name) const {
    const std::filesystem::path relative(name);
    bool leavesRoot = relative.is_absolute();
    for (const auto& part : relative) {
        // Only a whole part counts: "a/../b.png" is refused, "a..b.png" is not.
        leavesRoot = leavesRoot || part == "..";
    }
    if (leavesRoot) {
        Debug::LogError("UI texture '" + name + "' is not a path inside the resources root");
        return nullptr;
    }
    try {
        return LoadPngTexture(resourcesRoot_ / relative, name);
    } catch (const std::exception& error) {
        Debug::LogError("UI texture '" + name + "' is neither a named texture nor a readable " +
                        "PNG file: " + error.what());
        return nullptr;
    }
}

std::vector<std::string> UiTextureLibrary::PngFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(resourcesRoot_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".png") {
            // Forward slashes on every platform, so a file has one cache key, such as
            // "ui/coin.png".
            names.push_back(it->path().lexically_relative(resourcesRoot_).generic_string());
        }
    }
    return names;
}

}  // namespace engine
