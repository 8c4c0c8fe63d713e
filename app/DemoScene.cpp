/*
 * Builds a small animated scene in code: camera, sky and sun, then a head made of spheres, then a
 * canvas. BuildHead and BuildCanvas return the two components that move, and BuildDemoScene hands
 * them to a DemoMotion component, which drives them from then on. The head's only blend shape has
 * index 0, the index DemoMotion sets. The badge image is drawn pixel by pixel and registered under
 * a name, through which its sprite finds it.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "app/DemoMotion.h"
#include "app/SphereMesh.h"
#include "engine/core/Engine.h"
#include "engine/math/Gradient.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace app {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Ties the registered texture to the sprite that uses it, so both must use this same constant.
constexpr const char* kBadgeTexture = "DemoBadge";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::shared_ptr<engine::Material> MakeColorMaterial(const char* name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_Color", color);
    return material;
}

// A round badge with a soft edge, drawn on the CPU.
std::shared_ptr<engine::Texture2D> MakeBadgeTexture() {
    constexpr int size = 64;
    auto texture = std::make_shared<engine::Texture2D>(size, size, kBadgeTexture);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half pixel measures from pixel centres and keeps the badge symmetric: dx runs
            // from -0.492 at x 0 to 0.492 at x 63.
            const float dx = (static_cast<float>(x) + 0.5f) / size - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / size - 0.5f;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // The edge fades over two pixels: alpha is 0 at the rim, 0.5 one pixel inside it (1/64
            // * 64 * 0.5) and 1 from two pixels inwards.
            const float alpha = std::clamp((0.5f - distance) * size * 0.5f, 0.f, 1.f);
            // Falls from 1 in the middle to 0.7 at the rim. Blue stays fixed, so only red and
            // green darken.
            const float shine = 1.f - 0.6f * distance;
            texture->SetPixel(x, y, {1.f * shine, 0.78f * shine, 0.2f, alpha});
        }
    }
    return texture;
}

void BuildCamera() {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0.f, 0.f, -4.5f});
    object.AddComponent<engine::Camera>().SetFieldOfView(60.f);
    engine::SkyGradient& sky = object.AddComponent<engine::SkyGradient>();
    sky.SetGradient(engine::Gradient({{Color{0.42f, 0.68f, 0.97f, 1.f}, 0.f},
                                      {Color{0.78f, 0.88f, 0.98f, 1.f}, 0.6f},
                                      {Color{0.99f, 0.86f, 0.74f, 1.f}, 1.f}},
                                     {}));
    engine::GameObject& light = engine::GameObject::Create("Sun");
    light.GetTransform().SetEulerAngles({35.f, 25.f, 0.f});
    engine::Light& sun = light.AddComponent<engine::Light>();
    sun.SetColor({1.f, 0.96f, 0.9f, 1.f});
    sun.SetIntensity(0.9f);
}

engine::SkinnedMeshRenderer& BuildHead() {
    const Color skin{0.96f, 0.76f, 0.63f, 1.f};
    auto outline = std::make_shared<engine::Material>("Outline");
    outline->SetColor("_OutlineColor", {0.25f, 0.12f, 0.1f, 1.f});

    std::shared_ptr<engine::Mesh> headMesh = MakeSphereMesh("Head", 1.f);
    // One offset per vertex, in the mesh's own vertex order. At full weight the head is a quarter
    // wider and 8 percent lower: a vertex at x 1 moves to 1.25, one at y 1 to 0.92, and depth
    // stays as it is.
    std::vector<Vector3> stretch;
    for (const Vector3& vertex : headMesh->Vertices()) {
        stretch.emplace_back(vertex.x * 0.25f, -vertex.y * 0.08f, 0.f);
    }
    headMesh->AddBlendShape("Stretch", stretch);

    engine::GameObject& head = engine::GameObject::Create("Head");
    head.GetTransform().SetPosition({0.f, -0.2f, 0.f});
    auto& renderer = head.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(headMesh);
    // The outline is an extra slot: it draws the last sub-mesh again.
    renderer.SetMaterials({MakeColorMaterial("Skin", skin), outline});

    struct Feature {
        const char* name;
        Vector3 position;
        float radius;
        Color color;
    };
    // Positions are relative to the head, and negative z is the side towards the camera. Each
    // centre lies just inside the unit sphere, the eyes about 0.96 from its middle, so that part
    // of the feature sticks out of the surface.
    const Feature features[] = {
        {"LeftEye", {-0.36f, 0.22f, -0.86f}, 0.13f, {0.12f, 0.1f, 0.16f, 1.f}},
        {"RightEye", {0.36f, 0.22f, -0.86f}, 0.13f, {0.12f, 0.1f, 0.16f, 1.f}},
        {"Nose", {0.f, -0.08f, -0.98f}, 0.12f, skin},
        {"Lips", {0.f, -0.45f, -0.86f}, 0.1f, {0.85f, 0.3f, 0.35f, 1.f}},
    };
    // One mesh of radius 1 serves all the features; each gets its size from the scale of its own
    // transform.
    std::shared_ptr<engine::Mesh> featureMesh = MakeSphereMesh("Feature", 1.f, 12, 16);
    for (const Feature& feature : features) {
        // As children of the head the features follow its turning, but the Stretch shape moves
        // only the head's own vertices, not them.
        engine::GameObject& part = engine::GameObject::Create(feature.name, &head.GetTransform());
        part.GetTransform().SetLocalPosition(feature.position);
        // Flattens the ball: an eye of radius 0.13 becomes 0.104 in height and 0.078 in depth.
        part.GetTransform().SetLocalScale(
            Vector3(feature.radius, feature.radius * 0.8f, feature.radius * 0.6f));
        part.AddComponent<engine::MeshFilter>().SetSharedMesh(featureMesh);
        part.AddComponent<engine::MeshRenderer>().SetMaterials(
            {MakeColorMaterial(feature.name, feature.color), outline});
    }
    return renderer;
}

// Using one point as both anchors and as the pivot gives the rectangle a fixed size and makes
// position the offset between matching points of it and its parent. With anchor (1, 0) and
// position (-40, 40), the bottom right corner sits 40 units in from the parent's bottom right
// corner.
engine::RectTransform& MakeRect(const char* name, engine::Transform& parent, Vector2 anchor,
                                Vector2 size, Vector2 position) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::TextLabel& MakeLabel(const char* name, engine::Transform& parent, Vector2 anchor,
                             Vector2 size, Vector2 position, float fontSize) {
    engine::TextLabel& label = MakeRect(name, parent, anchor, size, position)
                                   .GetGameObject()
                                   .AddComponent<engine::TextLabel>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAlignment::Center);
    return label;
}

engine::Slider& BuildCanvas() {
    engine::RectTransform& root = engine::RectTransform::CreateObject("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = root.GetGameObject().AddComponent<engine::CanvasScaler>();
    // The sizes and offsets below are in units of this reference screen; the match of 0.5 weighs
    // width and height equally when the real screen has another shape.
    scaler.SetReferenceResolution({720.f, 1280.f});
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::Transform& canvas = root.GetTransform();

    engine::TextLabel& title =
        MakeLabel("Title", canvas, {0.5f, 1.f}, {680.f, 140.f}, {0.f, -70.f}, 96.f);
    title.SetFont(engine::MakeFont("DejaVu Sans Bold", kBoldFont));
    title.SetText("facesculpt");

    // The sprite made next receives only the texture's name and size, not the texture, so the name
    // has to be registered for the badge to show.
    engine::Graphics::SetNamedTexture(kBadgeTexture, MakeBadgeTexture());
    const engine::SpriteRef badge = engine::MakeSprite("Badge", kBadgeTexture, {64.f, 64.f});
    engine::TextLabel& hint =
        MakeLabel("Hint", canvas, {0.5f, 1.f}, {680.f, 80.f}, {0.f, -200.f}, 40.f);
    // The list holds one sprite, so the tag sprite=0 in the hint's text means the badge.
    hint.SetSpriteAsset(std::make_shared<const engine::UiSpriteAsset>(
        engine::UiSpriteAsset{"DemoSprites", {badge}}));
    hint.SetText("drag to reshape <sprite=0>");
    hint.SetColor({0.16f, 0.2f, 0.32f, 1.f});

    engine::Image& badgeImage = MakeRect("Badge", canvas, {1.f, 0.f}, {96.f, 96.f}, {-40.f, 40.f})
                                    .GetGameObject()
                                    .AddComponent<engine::Image>();
    badgeImage.SetSprite(badge);

    engine::RectTransform& bar = MakeRect("Match", canvas, {0.5f, 0.f}, {520.f, 40.f}, {0.f, 60.f});
    bar.GetGameObject().AddComponent<engine::Image>().SetColor({0.f, 0.f, 0.f, 0.35f});
    engine::RectTransform& fill = engine::RectTransform::CreateObject("Fill", &bar.GetTransform());
    // Anchors at opposite corners with a zero size delta make the fill exactly as large as the
    // bar, whatever the bar's size.
    fill.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    fill.SetSizeDelta({0.f, 0.f});
    fill.SetAnchoredPosition({0.f, 0.f});
    engine::Image& fillImage = fill.GetGameObject().AddComponent<engine::Image>();
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetColor({1.f, 0.55f, 0.3f, 1.f});
    engine::Slider& slider = bar.GetGameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    return slider;
}

}  // namespace

void BuildDemoScene() {
    BuildCamera();
    engine::SkinnedMeshRenderer& head = BuildHead();
    engine::Slider& slider = BuildCanvas();
    // Runs last because SetTargets needs both the head and the slider to exist.
    engine::GameObject::Create("Demo").AddComponent<DemoMotion>().SetTargets(head, slider);
}

}  // namespace app
