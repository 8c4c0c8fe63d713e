#pragma once
// Keeps a screen-space label over a point in the world (a bot's head), as the main camera
// sees it; hidden while the point is behind the camera. The label goes when what it
// follows goes.

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

class HeadLabel : public engine::Component {
public:
    void Follow(engine::Transform& head) { head_ = &head; }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> head_;
};
