#pragma once
// Renders one still image of a model into one of a few render textures: points its camera at
// the texture, renders once and switches the camera's object off again two frames later.

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

class PreviewMaker : public engine::Component {
public:
    // -1 renders into the camera's current target; any other index selects that entry of the
    // render textures. An index outside them throws std::out_of_range before anything renders.
    void SavePreview(int textureIndex);

    engine::Ref<engine::Camera> Camera() const { return camera_; }
    void SetCamera(engine::Ref<engine::Camera> camera) { camera_ = camera; }
    // By caller: 0 the face at the start, 1 the face at the end.
    const std::vector<std::shared_ptr<engine::RenderTexture>>& RenderTextures() const {
        return renderTex_;
    }
    void SetRenderTextures(std::vector<std::shared_ptr<engine::RenderTexture>> textures) {
        renderTex_ = std::move(textures);
    }

private:
    engine::Ref<engine::Camera> camera_;
    std::vector<std::shared_ptr<engine::RenderTexture>> renderTex_;
};
