/*
 * Works out whether a component is active from its enabled flag, its destruction state and its
 * object, copies the result to the type's update list, and tells the world when an awoken
 * component is switched on or off.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

void Component::RefreshActiveAndEnabled() {
    activeAndEnabled_ = enabled_ && !IsDestroying() && gameObject_->ActiveInHierarchy();
    // Before it joins the update list a component has no entry to write; AddMember copies the flag
    // then.
    if (memberIndex_ != kNotMember) {
        type_->SetMemberActive(memberIndex_, activeAndEnabled_);
    }
}

void Component::MarkDestroying() {
    Object::MarkDestroying();
    RefreshActiveAndEnabled();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    RefreshActiveAndEnabled();
    if (!awoken_) {
        return;  // OnEnable waits for Awake
    }
    if (enabled) {
        GetWorld().EnableComponent(*this);
    } else {
        GetWorld().DisableComponent(*this);
    }
}

}  // namespace engine
