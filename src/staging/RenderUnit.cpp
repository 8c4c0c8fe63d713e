/*
 * Stores what registration hands over; toggling acts on the whole object and leaves the stored
 * texture in place.
 */
#include "src/staging/RenderUnit.h"

void RenderUnit::Initialize(std::shared_ptr<engine::RenderTexture> renderTexture,
                            engine::Ref<engine::GameObject> renderModel) {
    renderTexture_ = std::move(renderTexture);
    renderModel_ = renderModel;
}

void RenderUnit::ToggleRender(bool active) {
    GetGameObject().SetActive(active);
}
