#pragma once
// Measures how far the primary pointer moved since the previous frame while it is held.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class InputController : public engine::Component {
public:
    // Movement in pixels since the previous frame; zero in the frame of the press, while the
    // pointer is up, and in the frame it is released.
    glm::vec2 DeltaClick() const { return deltaClickPosition_; }

protected:
    void Update() override;

private:
    glm::vec2 startClickPosition_{0.f};
    glm::vec2 currentClickPosition_{0.f};
    glm::vec2 deltaClickPosition_{0.f};
};
