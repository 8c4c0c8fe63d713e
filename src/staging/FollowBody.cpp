/*
 * Reads the target afresh in each update, without offset or smoothing.
 */
#include "src/staging/FollowBody.h"

void FollowBody::Update() {
    currentBody_->SetPosition(targetBody_->Position());
    currentBody_->SetRotation(targetBody_->Rotation());
}
