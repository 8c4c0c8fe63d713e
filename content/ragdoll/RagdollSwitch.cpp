#include "content/ragdoll/RagdollSwitch.h"

void RagdollSwitch::Start() {
    // After the helper's Start (it is added first): its bodies are collected by now.
    helper = GetComponent<RagdollHelper>();
    if (helper) {
        helper->DeactivateRagdoll();
    }
}

void RagdollSwitch::Update() {
    if (engine::GetInput().GetKeyDown(toggleKey)) {
        Toggle();
    }
}

void RagdollSwitch::Toggle() {
    if (!helper) {
        return;
    }
    ragdoll = !ragdoll;
    if (ragdoll) {
        helper->ActivateRagdoll();
    } else {
        helper->DeactivateRagdoll();
    }
}
