/*
 * Tests materials as named, typed property sets, and the way a renderer holds them in slots. The
 * slot list is handed out by value while the materials in it are shared, so editing the list and
 * editing a material have different reach.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

TEST(Material, PropertiesByNameAndTheErrorForAMissingOne) {
    Material outline("Outline", "Toon/Outline");
    EXPECT_FALSE(outline.HasProperty("_OutlineColor"));
    outline.SetColor("_OutlineColor", Color::Red());
    // Setting a name again overwrites its value, so the read below gives green and not red.
    outline.SetColor("_OutlineColor", Color::Green());  // replaces
    outline.SetFloat("_Width", 0.02f);
    EXPECT_TRUE(outline.HasProperty("_OutlineColor"));
    EXPECT_TRUE(outline.HasProperty("_Width"));
    EXPECT_EQ(outline.GetColor("_OutlineColor"), Color::Green());
    EXPECT_EQ(outline.GetFloat("_Width"), 0.02f);
    EXPECT_EQ(outline.ShaderName(), "Toon/Outline");

    // Begun only now, so the count below covers just the three failing reads. Each gives an empty
    // value and one error, and the wrong type is treated like a missing name.
    testing::LogCapture log;
    EXPECT_EQ(outline.GetColor("_Color"), Color{});
    EXPECT_EQ(outline.GetFloat("_OutlineColor"), 0.f);  // a colour is not a float
    EXPECT_EQ(outline.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Contains(LogType::Error, "Material 'Outline' has no colour property '_Color'"));
}

TEST(Material, RendererHandsOutACopyOfItsSlotsButSharesTheMaterials) {
    World world;
    MeshRenderer& renderer = GameObject::Create("Face").AddComponent<MeshRenderer>();
    auto mask = std::make_shared<Material>("SpriteMask");
    auto outline = std::make_shared<Material>("Outline");
    // A renderer without slots answers null instead of failing.
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);
    renderer.SetMaterials({mask, mask, mask});

    auto slots = renderer.Materials();
    // Changes only the local list; the renderer sees it after SetMaterials is called with it.
    slots[1] = outline;
    EXPECT_EQ(renderer.SharedMaterials()[1], mask);  // the copy is the caller's
    renderer.SetMaterials(slots);
    EXPECT_EQ(renderer.SharedMaterials()[1], outline);

    outline->SetColor("_OutlineColor", Color::Blue());  // shared: seen through the renderer
    EXPECT_EQ(renderer.Materials()[1]->GetColor("_OutlineColor"), Color::Blue());

    // Replaces the first slot alone: the slots go from mask, outline, mask to outline, outline,
    // mask, and the count stays 3.
    renderer.SetSharedMaterial(outline);
    EXPECT_EQ(renderer.SharedMaterial(), outline);
    EXPECT_EQ(renderer.MaterialCount(), 3);
}

}  // namespace
}  // namespace engine
