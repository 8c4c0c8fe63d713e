#pragma once
// Holds the face's touch zones to flash the done image of a finished part and to hide every
// zone when the level is won.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BlendInteraction;

class EdgesController : public engine::Component {
public:
    // Every zone whose Index() is `index` shows its done image for a while.
    void EnableBlendImage(int index);
    // Deactivates the object of every zone.
    void DisableAllBlendImages();

    const std::vector<engine::Ref<BlendInteraction>>& Blends() const { return blends_; }
    void SetBlends(std::vector<engine::Ref<BlendInteraction>> blends) {
        blends_ = std::move(blends);
    }

private:
    std::vector<engine::Ref<BlendInteraction>> blends_;
};
