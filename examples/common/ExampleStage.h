#pragma once
// The stage most examples share: a portrait canvas with its pointer routing, labels on it, and
// a camera with a light for the ones in 3D.

#include <string>
#include <string_view>

#include "content/uikit/UiPalette.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class Camera;
class Light;
class TextLabel;
class Transform;
}  // namespace engine

namespace examples {

// A canvas scaled from UiPalette's reference resolution, and the EventSystem that sends the
// pointer to what is on it.
engine::Transform& MakeCanvas();
// The same over a light backdrop, for the examples without a 3D scene.
engine::Transform& MakeBackdropCanvas();

// A label `position` units from the centre of `parent`, 640 units wide.
engine::TextLabel& Label(engine::Transform& parent, std::string name, engine::Vector2 position,
                         std::string_view text, float size = UiPalette::BodySize);

// A coloured button `position` units from the centre of `parent`, its caption as it stands
// (UiFactory::AddButton's is a language key).
engine::Button& Button(engine::Transform& parent, std::string name, engine::Vector2 position,
                       std::string_view caption, engine::Color color,
                       engine::Vector2 size = {360.f, 100.f});

// The "Main Camera" at `eye` looking at `target`.
engine::Camera& MakeCamera(engine::Vector3 eye, engine::Vector3 target);
// A white directional light from above at the left.
engine::Light& MakeLight();

}  // namespace examples
