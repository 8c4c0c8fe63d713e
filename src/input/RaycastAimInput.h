#pragma once
// Aim by pointing: on a press and on every drag over the UI element this component sits on,
// a ray from the main camera through the pointer (shifted by raycastPixelsOffset) gives the
// aim point: the hit, or the point raycastMaxDistance along the ray when nothing is hit.
// LastRotation looks from the gun's pivot (camera position + gunOffset) at that point, with
// world up; OnAim reports both. Until the main camera is taken (before the first frame) aim
// events are ignored. Main thread only.

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"
#include "src/framework/Singleton.h"

class RaycastAimInput : public Singleton<RaycastAimInput>,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler {
public:
    engine::CallbackList<engine::Quaternion, engine::Vector3> OnAim;

    // Designer settings.
    int aimLayerMask = engine::LayerMask::DefaultRaycastLayers;
    float raycastMaxDistance = 100.f;
    engine::Vector3 raycastPixelsOffset{0.f};  // pixels; z is ignored

    void SetGunOffset(engine::Vector3 offset) { gunOffset = offset; }
    engine::Quaternion LastRotation() const { return lastRotation; }
    engine::Vector3 LastHit() const { return lastHit; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Aim(engine::Vector2 pointer);

    engine::Ref<engine::Camera> camera;
    engine::Vector3 gunOffset{0.f};
    engine::Quaternion lastRotation = engine::Quat::Identity();
    engine::Vector3 lastHit{0.f};
};
