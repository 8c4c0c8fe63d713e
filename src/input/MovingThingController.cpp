/*
 * Runs a drag as three checks per Update: drop, move, take. They share currentThing, which the
 * take sets from a raycast, the move reads and the drop clears.
 */
#include "src/input/MovingThingController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void MovingThingController::Start() {
    camera = GetComponent<engine::Camera>();
}

void MovingThingController::Update() {
    const engine::Input& input = engine::GetInput();
    if (input.GetMouseButtonUp(0) && currentThing) {
        // Invoked before the clear, so listeners still see the thing through CurrentThing.
        OnDropThing.Invoke(currentThing.Get());
        currentThing = nullptr;
    }
    if (input.GetMouseButton(0) && currentThing) {
        currentThing->GetTransform().SetPosition(GetTouchPosition());
    }
    // Checked last, so a thing just taken keeps its place until the next Update.
    if (input.GetMouseButtonDown(0) && camera) {
        const engine::Ray ray = camera->ScreenPointToRay(input.MousePosition());
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit, kRayDistance, thingsLayer)) {
            currentThing = &hit.transform->GetGameObject();  // the body's, if it has one
            OnTakeThing.Invoke(currentThing.Get());
        }
    }
}

engine::Vector3 MovingThingController::GetTouchPosition() const {
    engine::RaycastHit hit;
    if (camera) {
        const engine::Ray ray = camera->ScreenPointToRay(engine::GetInput().MousePosition());
        if (engine::Physics::Raycast(ray, hit, kRayDistance, movingPlaneLayer)) {
            return hit.point;
        }
    }
    return engine::Vector3(0.f);
}
