#pragma once
// Where the autoplay presses: screen points (pixels, origin bottom left) found from what the
// scene shows, checked with the same hit tests the game's input uses, so a press lands on
// what it aims at and on nothing else.

#include <optional>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}
class BlendInteraction;

namespace app {

// A point over the UI element `target` (the topmost element receiving hits there is `target`
// or one of its children), with no collider under it if there is such a point; none when
// the element is hidden, covered or off the screen.
std::optional<glm::vec2> PressPointOn(const engine::GameObject& target);

// The centre of the zone's collider as the main camera sees it, when a press there selects
// this zone; none when the zone is switched off, behind the camera or covered.
std::optional<glm::vec2> ZonePressPoint(const BlendInteraction& zone);

// A point where a press reaches neither the UI nor a collider, at least `margin` pixels from
// every edge of a `screen`-sized screen when there is one; none when every candidate is taken.
std::optional<glm::vec2> FreePressPoint(glm::vec2 screen, float margin);

// True when a press at `point` would reach no UI element and no collider.
bool IsFreePressPoint(glm::vec2 point);

}  // namespace app
