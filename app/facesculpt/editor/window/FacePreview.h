#pragma once
// The editor's look at the level being edited: once the level has built its character, the
// distorted start face (the first preview, as the staging renders it when play begins) and the
// reference face, side by side at the top right of the scene's canvas.

#include "engine/core/Component.h"

namespace app {

class FacePreview : public engine::Component {
public:
    // Edge of each face on the canvas, in its reference units.
    static constexpr float FaceSize = 240.f;

    void Start() override;
};

}  // namespace app
