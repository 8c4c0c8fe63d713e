#pragma once
// Layers (0..31) by name, and masks of layers: bit n of a mask stands for layer n. Layers
// 0..7 are the engine's own; a project names its layers 8..31 with SetLayerName, in the current
// world (each world keeps its own names).

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}
    operator int() const { return value; }

    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of the layer, or "" for an unnamed layer or one outside 0..31.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers. A name that no layer has is logged as an error naming it
    // and left out.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    // Names a project layer (8..31) in the current world; an empty name clears it. Other
    // layers are an std::invalid_argument naming the layer; no world, an std::logic_error.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
