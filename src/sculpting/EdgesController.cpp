/*
 * Walks the whole zone list for each request, passing over empty references, and does not stop at
 * the first match, so zones sharing an index all respond.
 */
#include "src/sculpting/EdgesController.h"

#include "engine/core/GameObject.h"
#include "src/sculpting/BlendInteraction.h"

void EdgesController::EnableBlendImage(int index) {
    for (const engine::Ref<BlendInteraction>& blend : blends_) {
        if (blend && blend->Index() == index) {
            blend->ShowImageOnTime();
        }
    }
}

void EdgesController::DisableAllBlendImages() {
    for (const engine::Ref<BlendInteraction>& blend : blends_) {
        if (blend) {
            blend->GetGameObject().SetActive(false);
        }
    }
}
