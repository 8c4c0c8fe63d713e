/*
 * Builds the common parts of an example's scene as new objects and hands back a reference for the
 * caller to configure further. A canvas comes first, since Label and Button need a parent
 * transform; the camera and the light stand apart from it. Button leaves the click handler to the
 * caller, who adds it through OnClick.
 */
#include "examples/common/ExampleStage.h"

#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace examples {
namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

}  // namespace

engine::Transform& MakeCanvas() {
    engine::RectTransform& root = engine::RectTransform::CreateObject("Canvas");
    root.GetGameObject().AddComponent<engine::CanvasScaler>().SetReferenceResolution(
        UiPalette::ReferenceResolution);
    root.GetGameObject().AddComponent<engine::Canvas>();
    // Each call makes its own EventSystem, so a scene needs just one call, either to this function
    // or to MakeBackdropCanvas, which calls it.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    return root.GetTransform();
}

engine::Transform& MakeBackdropCanvas() {
    engine::Transform& canvas = MakeCanvas();
    UiFactory::AddImage(UiFactory::Stretch("Backdrop", canvas), {0.95f, 0.94f, 0.98f, 1.f});
    return canvas;
}

engine::TextLabel& Label(engine::Transform& parent, std::string name, engine::Vector2 position,
                         std::string_view text, float size) {
    // The box is one and a half times as high as the text size, so a size of 40 gives 640 by 60
    // units.
    engine::RectTransform& rect = UiFactory::Element(std::move(name), parent, kCentre, kCentre,
                                                     position, {640.f, size * 1.5f});
    return UiFactory::AddLabel(rect, text, UiPalette::DefaultFont(), size, UiPalette::Text);
}

engine::Button& Button(engine::Transform& parent, std::string name, engine::Vector2 position,
                       std::string_view caption, engine::Color color, engine::Vector2 size) {
    engine::RectTransform& rect =
        UiFactory::Element(std::move(name), parent, kCentre, kCentre, position, size);
    // The last argument makes the image catch the pointer, which the button needs in order to be
    // clicked.
    UiFactory::AddImage(rect, color, {}, true);
    UiFactory::AddLabel(UiFactory::Stretch("Caption", rect.GetTransform()), caption,
                        UiPalette::DefaultFont(), UiPalette::BodySize, UiPalette::LightText);
    return rect.GetGameObject().AddComponent<engine::Button>();
}

engine::Camera& MakeCamera(engine::Vector3 eye, engine::Vector3 target) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(eye);
    // LookAt turns the object from where it stands, so the position has to be set first.
    object.GetTransform().LookAt(target);
    return object.AddComponent<engine::Camera>();
}

engine::Light& MakeLight() {
    engine::GameObject& object = engine::GameObject::Create("Directional Light");
    object.GetTransform().SetLocalEulerAngles({50.f, -30.f, 0.f});
    return object.AddComponent<engine::Light>();
}

}  // namespace examples
