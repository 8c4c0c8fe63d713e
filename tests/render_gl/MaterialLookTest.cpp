// What materials look like: colour, texture, lighting, blending, masks, outlines, sprites.

#include <functional>

#include "app/host/SphereMesh.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

// Renders small scenes and compares single pixels with colours worked out beforehand. Draw puts a
// mesh and its materials in the world, MakeCamera supplies a square target, and Capture renders
// and reads it back. The view is 2 units high, so a unit is 16 pixels and the origin falls at
// pixel 16, 16; the offsets in the tests follow from that. Objects stay in the world after a
// capture, so tests disable what must not show in the next one.
constexpr int kSize = 32;

// One unit wide, so it covers 16 of the 32 pixels each way. The normals point along -z, towards
// the camera.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->SetVertices(
        {{-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {0.5f, -0.5f, 0.f}});
    mesh->SetNormals(std::vector<Vector3>(4, {0.f, 0.f, -1.f}));
    mesh->SetUv({{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

class MaterialLook : public GlFixture {
protected:
    MeshRenderer& Draw(std::shared_ptr<Mesh> mesh,
                       std::vector<std::shared_ptr<Material>> materials) {
        // The name has to be read before the next line moves the mesh away.
        GameObject& object = GameObject::Create(mesh->Name());
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMaterials(std::move(materials));
        return renderer;
    }
};

TEST_F(MaterialLook, SurfaceColourFollowsTheMaterialAndTheLight) {
    auto colored = [](const char* shader, Color color) {
        auto material = std::make_shared<Material>("M", shader);
        material->SetColor("_Color", color);
        return material;
    };
    auto textured = [] {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->SetPixel(0, 0, {0.f, 0.8f, 0.4f, 1.f});
        auto material = std::make_shared<Material>("Textured", "Unlit");
        material->SetTexture("_MainTex", texture);
        return material;
    };
    const Color grey{0.5f, 0.5f, 0.5f, 1.f};
    const struct Case {
        const char* name;
        // A function, so that a case's material is made when its turn comes.
        std::function<std::shared_ptr<Material>()> material;
        std::optional<Vector3> light;  // Euler angles of a directional light
        // For the lit cases, a light from behind leaves 0.175 of the grey, and one head on adds
        // the grey's full 0.5 to give 0.675. Having no light at all is a separate case that shows
        // the plain 0.5.
        Color expected;
    } cases[] = {
        {"unlit colour",
         [&] {
             return colored("Unlit", {0.2f, 0.6f, 0.4f, 1.f});
         },
         {},
         {0.2f, 0.6f, 0.4f, 1.f}},
        {"lit without a light is flat", [&] { return colored("Standard", grey); }, {}, grey},
        {"lit, light head on",
         [&] { return colored("Standard", grey); },
         Vector3(0.f),
         {0.675f, 0.675f, 0.675f, 1.f}},
        {"lit, light from behind",
         [&] { return colored("Standard", grey); },
         Vector3(0.f, 180.f, 0.f),
         {0.175f, 0.175f, 0.175f, 1.f}},
        {"no colour is white",
         [] { return std::make_shared<Material>("Plain", "Unlit"); },
         {},
         Color::White()},
        {"texture", textured, {}, {0.f, 0.8f, 0.4f, 1.f}},
        {"half transparent blends",
         [&] {
             // White at half alpha over black gives 0.5 * 1 + 0.5 * 0 = 0.5. The target's alpha
             // must stay 1; blending it by the same rule would leave 0.5 * 0.5 + 0.5 * 1 = 0.75.
             return colored("Unlit", {1.f, 1.f, 1.f, 0.5f});
         },
         {},
         {0.5f, 0.5f, 0.5f, 1.f}},
        {"sprite mask draws nothing",
         [] { return std::make_shared<Material>("Mask", "SpriteMask"); },
         {},
         Color::Black()},
    };
    Camera& camera = MakeCamera(kSize, kSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer& quad = Draw(Quad(), {c.material()});
        Light* light = nullptr;
        if (c.light) {
            GameObject& object = GameObject::Create("Light");
            // With no rotation the light shines along +z, as the camera looks, and meets the
            // quad's normals head on. A half turn about y sends it the other way.
            object.GetTransform().SetEulerAngles(*c.light);
            light = &object.AddComponent<Light>();
        }
        EXPECT_TRUE(PixelNear(Capture(camera), kSize / 2, kSize / 2, c.expected));
        // The cases share one world: a quad left enabled would lie in the same place as the next
        // one, and a light left on would change the later lit cases.
        quad.SetEnabled(false);
        if (light) {
            light->SetEnabled(false);
        }
    }
}

TEST_F(MaterialLook, AnOutlineRingsTheSilhouetteInItsColour) {
    auto body = std::make_shared<Material>("Body", "Unlit");
    body->SetColor("_Color", Color::Blue());
    // Shader "Outline" draws the ring alone, though the material has a colour of its own.
    auto outline = std::make_shared<Material>("Outline", "Outline");
    outline->SetColor("_Color", Color::Red());
    outline->SetColor("_OutlineColor", Color::Green());
    outline->SetFloat("_OutlineWidth", 0.1f);  // 3.2 pixels of 32
    Camera& camera = MakeCamera(kSize, kSize);
    // A sphere of radius 0.5: 8 pixels from the centre.
    MeshRenderer& sphere = Draw(app::MakeSphereMesh("Ball", 0.5f), {body, outline});
    const Pixels ringed = Capture(camera);
    EXPECT_TRUE(PixelNear(ringed, 16, 16, Color::Blue()));
    EXPECT_TRUE(PixelNear(ringed, 16 + 6, 16, Color::Blue()));
    // The ring runs from 8 to 8 + 3.2 = 11.2 pixels from the centre, so 9 and 10 fall in it, 6 on
    // the ball and 14 outside both.
    EXPECT_TRUE(PixelNear(ringed, 16 + 9, 16, Color::Green(), 40));
    EXPECT_TRUE(PixelNear(ringed, 16, 16 - 10, Color::Green(), 40));
    EXPECT_TRUE(PixelNear(ringed, 16 + 14, 16, Color::Black()));

    // A part sunk in a surface drawn before it (an eyeball in the skin) keeps its ring: a
    // wall in front of the whole ball and its ring shows, and the ring over it.
    sphere.SetEnabled(false);
    auto white = std::make_shared<Material>("Wall", "Unlit");
    white->SetColor("_Color", Color::White());
    Transform& wall = Draw(Quad(), {white}).GetTransform();
    // The ball reaches forward to z = -0.5, so a wall at -1 hides it completely.
    wall.SetPosition({0.f, 0.f, -1.f});
    wall.SetLocalScale({1.5f, 1.5f, 1.f});  // 24 pixels wide: under the ring too
    // A new ball made after the wall, so that the wall is the earlier of the two.
    MeshRenderer& sunk = Draw(app::MakeSphereMesh("Sunk", 0.5f), {body, outline});
    const Pixels walled = Capture(camera);
    EXPECT_TRUE(PixelNear(walled, 16, 16, Color::White()));
    // Still within the ball's 8 pixels: the ring must stay off the silhouette even where the wall
    // hides the ball.
    EXPECT_TRUE(PixelNear(walled, 16 + 7, 16, Color::White()));
    EXPECT_TRUE(PixelNear(walled, 16, 16 - 10, Color::Green(), 40));

    // Without a depth buffer there is no stencil to keep the ring off the ball: no ring.
    camera.SetTargetTexture(std::make_shared<RenderTexture>(kSize, kSize, 0, "NoDepth"));
    EXPECT_TRUE(PixelNear(Capture(camera), 16, 16 - 10, Color::White()));

    // The control: with depth restored but no outline material, the same pixel shows the wall, so
    // the green seen earlier came from the outline.
    sunk.SetMaterials({body});
    camera.SetTargetTexture(std::make_shared<RenderTexture>(kSize, kSize, 24, "Depth"));
    EXPECT_TRUE(PixelNear(Capture(camera), 16, 16 - 10, Color::White()));
}

TEST_F(MaterialLook, ASpriteShowsItsRectangleOfTheTexture) {
    // Red on the left and green on the right, so red in the image would mean the wrong part of the
    // sheet was drawn.
    auto sheet = std::make_shared<Texture2D>(2, 1, "Sheet");
    sheet->SetPixel(0, 0, Color::Red());
    sheet->SetPixel(1, 0, Color::Green());
    Camera& camera = MakeCamera(kSize, kSize);
    GameObject& object = GameObject::Create("Sprite");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    // One texel, one unit across: half the view.
    renderer.SetSprite(std::make_shared<Sprite>("Right", sheet, Rect{1.f, 0.f, 1.f, 1.f}, 1.f));
    const Pixels image = Capture(camera);
    EXPECT_TRUE(PixelNear(image, 16, 16, Color::Green()));
    // The sprite covers 8 pixels to each side of the centre: 6 is inside it, and 10 below is
    // background.
    EXPECT_TRUE(PixelNear(image, 16 + 6, 16 + 6, Color::Green()));
    EXPECT_TRUE(PixelNear(image, 16 + 10, 16, Color::Black()));
}

}  // namespace
}  // namespace engine::testing
