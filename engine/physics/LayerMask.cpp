/*
 * Translates between layer names and numbers and builds bit masks from names. Lookups read the
 * current world's own table if it has one, otherwise a shared table of engine names. SetLayerName
 * gives a world its table, which starts as a copy of the engine's.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr int FirstProjectLayer = 8;
constexpr int LayerCount = 32;

using LayerNames = std::array<std::string, LayerCount>;

const LayerNames& EngineLayers() {
    // Entries past the listed ones, 8 to 31, start as empty strings.
    static const LayerNames names = {
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    };
    return names;
}

// A world's layer names: the engine's, and what its project named since.
struct ProjectLayers : WorldService {
    explicit ProjectLayers(World&) : names(EngineLayers()) {}
    LayerNames names;
};

// The current world's names; the engine's alone when it named none (or no world exists).
const LayerNames& Names() {
    const ProjectLayers* project =
        World::HasCurrent() ? World::Current().FindService<ProjectLayers>() : nullptr;
    return project ? project->names : EngineLayers();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < LayerCount; ++layer) {
        // If two layers share a name, the lower number wins.
        if (names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return {};
    }
    // The view refers to the table's own string: copy it to keep it past a rename.
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogError("LayerMask.GetMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // Layers 4 and 5 give 16 | 32 = 48; the unsigned 1 lets layer 31 use the top bit.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < FirstProjectLayer || layer >= LayerCount) {
        throw std::invalid_argument("LayerMask.SetLayerName: layer " + std::to_string(layer) +
                                    " is not a project layer (8..31)");
    }
    World::Current().Service<ProjectLayers>().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
