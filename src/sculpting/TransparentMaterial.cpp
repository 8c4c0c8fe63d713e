/*
 * Start keeps two copies of the renderer's material list: one stays as the original, the other is
 * overwritten by each swap and handed to the renderer. Start must therefore run before either
 * swap.
 */
#include "src/sculpting/TransparentMaterial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void TransparentMaterial::Start() {
    meshRender_ = GetComponent<engine::MeshRenderer>();
    materials_ = meshRender_->Materials();
    defaultMaterial_ = materials_;
}

void TransparentMaterial::SetTransparentMaterial() {
    std::fill(materials_.begin(), materials_.end(), transparentMaterial_);
    meshRender_->SetMaterials(materials_);
}

void TransparentMaterial::SetDefaultMaterial() {
    std::copy(defaultMaterial_.begin(), defaultMaterial_.end(), materials_.begin());
    meshRender_->SetMaterials(materials_);
}
