#pragma once
// One screen-edge arrow (a UI element with an image) that points from the player towards a
// target. EnemyArrow shows, turns and places it. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

class Arrow : public engine::Component {
public:
    static constexpr float kAnchorDistance = 40.f;  // world units from the player, at most
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr float kEaseBackSpeed = 10.f;

    engine::Ref<engine::Image> image;  // designer-set

    engine::Transform* Target() const { return target.Get(); }
    engine::Transform* Player() const { return player.Get(); }

    // Stores the target and player, tints the image, takes the main camera, hides the arrow.
    void Init(engine::Transform* target, engine::Transform* player, engine::Color color);
    // Shows or hides the arrow's object, touching it only when its state differs.
    void SetActiveArrow(bool value);
    // Target position − player position (world); zero while either is gone.
    engine::Vector3 Direction() const;
    // The screen point of the anchor: the target, or the point kAnchorDistance from the
    // player towards it when it is farther. False without a camera.
    bool ScreenPosition(engine::Vector3& screenPoint) const;
    engine::Vector3 ScreenPosition() const;
    // Turns the arrow about the screen's forward axis to the ground-plane direction (world x
    // right, world z up the screen); with no direction it eases back to no rotation.
    void Rotation();

private:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Camera> camera;
};
