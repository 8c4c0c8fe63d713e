#pragma once
// One finger on the screen as the game sees it during a frame.

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;               // stable for the life of the touch; reused after it ends
    glm::vec2 position{0.0f};       // pixels, origin bottom left
    glm::vec2 deltaPosition{0.0f};  // movement during this frame's events
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
