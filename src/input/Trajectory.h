#pragma once
// A throw arc: eleven markers on a parabola in the world's z = 0 plane, from x = −Width to
// +Width, 0 at both ends and Height at the middle; and a carrier: setting MovingObject sends
// it from marker to marker, slowing down with height (at the base it moves at Speed, at a
// relative height of 1 at a third of it). The trip ends at the last marker by clearing
// MovingObject.
//
// A Height of 0 during a trip would divide by zero: the arc then counts as flat (the object
// moves at Speed), and a warning is logged once. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Trajectory : public engine::Component {
public:
    static constexpr int kMarkerCount = 11;
    static constexpr float kMarkerScale = 0.3f;

    // Designer settings.
    engine::Template TrajectoryObjectTemplate;  // the marker; it needs a mesh renderer
    float Height = 0.f;
    float Width = 0.f;
    float Speed = 1.f;
    bool Visible = true;
    engine::Ref<engine::GameObject> MovingObject;  // set to start a trip

    // The markers in order along the arc.
    const std::vector<engine::Ref<engine::Transform>>& Points() const { return points; }
    int CurrentIndex() const { return _currentIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceMarkers();
    void Carry();
    float SlowDown(float objectY);

    int _currentIndex = -1;
    std::vector<engine::Ref<engine::Transform>> points;
    bool warnedFlat = false;
};
