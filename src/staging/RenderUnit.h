#pragma once
// One render unit of the ModelRenderManager: a model instance, the camera that films it and
// the temporary render texture the camera renders into.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

class RenderUnit : public engine::Component {
public:
    void Initialize(std::shared_ptr<engine::RenderTexture> renderTexture,
                    engine::Ref<engine::GameObject> renderModel);
    // Activates or deactivates the unit's object, and with it its camera.
    void ToggleRender(bool active);

    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return renderTexture_; }
    engine::Ref<engine::GameObject> RenderModel() const { return renderModel_; }
    engine::Ref<engine::Camera> RenderCamera() const { return renderCamera_; }
    void SetRenderCamera(engine::Ref<engine::Camera> camera) { renderCamera_ = camera; }

private:
    engine::Ref<engine::Camera> renderCamera_;
    std::shared_ptr<engine::RenderTexture> renderTexture_;
    engine::Ref<engine::GameObject> renderModel_;
};
