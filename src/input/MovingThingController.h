#pragma once
// A camera-mounted drag of things: a press over a thing (a collider on thingsLayer) takes it
// (the rigid body's object when the collider belongs to one), while the primary button is
// held it sits where the pointer's ray meets the moving plane (movingPlaneLayer), and the
// release drops it. It polls the button in its own Update, so it needs no pointer routing.
// Its object must carry the camera. Main thread only.

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "src/framework/Singleton.h"

class MovingThingController : public Singleton<MovingThingController> {
public:
    static constexpr float kRayDistance = 1000.f;

    engine::CallbackList<engine::GameObject*> OnTakeThing;
    engine::CallbackList<engine::GameObject*> OnDropThing;

    // Designer settings: layer masks.
    int thingsLayer = 0;
    int movingPlaneLayer = 0;

    // Where the pointer's ray meets the moving plane; the world origin on a miss.
    engine::Vector3 GetTouchPosition() const;
    engine::GameObject* CurrentThing() const { return currentThing.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> currentThing;
};
