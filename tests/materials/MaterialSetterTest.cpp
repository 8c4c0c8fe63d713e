// A setter's registration (its label and property index) and the failures of applying it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/materials/PatternScene.h"
#include "tests/support/LogCapture.h"

namespace materials_testing {
namespace {

using engine::LogType;

// Covers how a setter gets its label and slot, and what happens when it can't be applied.
// Registration through ToHash builds the label from the scene path and a renderer type, writes the
// current materials to the registry and keeps the returned slot index. Applying goes the other
// way, from that index to the list of the selected pattern and on to the object's renderers. The
// fixture captures the log, because failures while applying are reported there and not thrown to
// the caller.
class MaterialSetterTest : public PatternScene {
protected:
    // Makes new objects on each call: two calls with the same names give two separate branches
    // whose paths read the same.
    engine::Transform& Path(const char* root, const char* child) {
        engine::Transform& level = engine::GameObject::Create(root).GetTransform();
        return engine::GameObject::Create(child, &level).GetTransform();
    }
    engine::testing::LogCapture log;
};

TEST_F(MaterialSetterTest, LabelIsTheObjectPathAndTheFirstRenderersTypeName) {
    engine::Transform& room = Path("Level", "Room");
    MaterialSetter& chair = AddSetter("Chair", InitializeMode::Script, &room);
    // Parents are joined with "/" from the root down, and "::" sets off the renderer's type.
    EXPECT_EQ(chair.Lable(), "Level/Room/Chair::MeshRenderer");
    EXPECT_EQ(chair.Index(), 0);
    EXPECT_TRUE(log.Contains(LogType::Log,
                             "New Setter was inited with parametrs: "
                             "Level/Room/Chair::MeshRenderer\nIndex: 0"));
    EXPECT_EQ(data->Read(0)->Lable(), chair.Lable());

    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    // Added before the mesh renderer, and this order decides the label.
    lamp.AddComponent<engine::SpriteRenderer>();
    lamp.AddComponent<engine::MeshRenderer>();
    auto& setter = lamp.AddComponent<MaterialSetter>();
    setter.SetInitializeMode(InitializeMode::Script);
    setter.ToHash();
    EXPECT_EQ(setter.Lable(), "Lamp::SpriteRenderer");
}

TEST_F(MaterialSetterTest, SamePathAndRendererTypeShareOneProperty) {
    MaterialSetter& first = AddSetter("Chair", InitializeMode::Script, &Path("Level", "Room"));
    // Hangs below a second Level/Room branch, so the two chairs are different objects with the
    // same label and therefore one slot.
    engine::GameObject& twin = engine::GameObject::Create("Chair", &Path("Level", "Room"));
    twin.AddComponent<engine::MeshRenderer>().SetMaterials({Mat("twin")});
    auto& second = twin.AddComponent<MaterialSetter>();
    second.SetInitializeMode(InitializeMode::Script);
    second.ToHash();  // overwrites pattern 0's list with its own material
    EXPECT_EQ(second.Index(), first.Index());
    // The first chair had "Chair.0" for this pattern. The twin's registration replaced the shared
    // list, so now both show the twin's material.
    MaterialSelector::ChangeGlobalIndex(0, false);
    EXPECT_EQ(Shown(first), "twin");
    EXPECT_EQ(Shown(second), "twin");
}

TEST_F(MaterialSetterTest, EveryRendererOfTheObjectGetsTheSameList) {
    MaterialSetter& setter = AddSetter("Two");
    auto& extra = setter.GetGameObject().AddComponent<engine::MeshRenderer>();
    setter.ToHash();
    // Two materials where each renderer had at most one, so the count shows that the whole list
    // was handed over, not just its first entry.
    data->Write(setter.Lable(), 1, std::vector{Mat("one"), Mat("two")});
    MaterialSelector::ChangeGlobalIndex(1, false);
    for (const engine::MeshRenderer* renderer :
         setter.GetGameObject().GetComponents<engine::MeshRenderer>()) {
        // Stops the test if the list is too short, since the next line reads entry 1.
        ASSERT_EQ(renderer->MaterialCount(), 2);
        EXPECT_EQ(renderer->SharedMaterials()[1]->Name(), "two");
    }
    EXPECT_EQ(extra.SharedMaterial()->Name(), "one");
}

TEST_F(MaterialSetterTest, ApplyFailuresAreLoggedAndLeaveTheRenderersAlone) {
    // Built by hand because AddSetter always registers. The object is inactive while the setter is
    // added, so its attempt to apply itself comes at the second SetActive, with no index assigned.
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    loose.AddComponent<engine::MeshRenderer>().SetMaterials({Mat("loose")});
    loose.SetActive(false);
    auto& unregistered = loose.AddComponent<MaterialSetter>();
    loose.SetActive(true);  // WhenCreated, never registered
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Invalid material index. Use ToHash previosly for registration item"));

    // Added before the setters below, so that AddSetter also writes them a material for pattern 3.
    data->WriteIndex("Night");  // pattern 3
    MaterialSetter& removed = AddSetter("Removed");
    MaterialSetter& shortLists = AddSetter("Short");
    MaterialSetter& fine = AddSetter("Fine");
    // Short's property is written afresh with lists for patterns 0 and 1 only.
    ASSERT_TRUE(data->RemoveProperty(shortLists.Index()));
    // The slot just freed is the lowest free one, so the new property lands on the index that the
    // setter still holds. A write at pattern 1 creates only lists 0 and 1.
    ASSERT_EQ(data->Write(shortLists.Lable(), 1, std::vector{Mat("Short.1")}), shortLists.Index());
    ASSERT_EQ(data->Read(shortLists.Index())->SupportSchemes(), 2);
    // Must come after the write above: this setter has the lower slot, and the write would have
    // taken it.
    ASSERT_TRUE(data->RemoveProperty(removed.Index()));

    // One pass meets three cases: Removed finds no property in its slot, Short has no list 3, and
    // Fine is complete. The first two keep their editor materials.
    MaterialSelector::ChangeGlobalIndex(3, false);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Unknow index [" + std::to_string(removed.Index()) +
                                 "]. Maybe you delete this item in MatEditor? Please, reuse "
                                 "ToCash or reassign valid index"));
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(Shown(removed), "Removed.editor");
    EXPECT_EQ(Shown(shortLists), "Short.editor");
    EXPECT_EQ(Shown(fine), "Fine.3");  // the remaining setters are still applied
    EXPECT_EQ(Shown(unregistered), "loose");
}

TEST_F(MaterialSetterTest, ASetterWithoutARendererCannotRegister) {
    auto& setter = engine::GameObject::Create("Empty").AddComponent<MaterialSetter>();
    EXPECT_THROW(setter.ToHash(), std::logic_error);
    // The failed call leaves the index at -1, the value of a setter that was never registered.
    EXPECT_EQ(setter.Index(), -1);
}

}  // namespace
}  // namespace materials_testing
