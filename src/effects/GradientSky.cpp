/*
 * Passes the gradient on in Awake only; SetGradient itself just stores it.
 */
#include "src/effects/GradientSky.h"

void GradientSky::Awake() {
    skyCamera_ = GetComponent<engine::SkyGradient>();
    skyCamera_->SetGradient(gradient_);
}
