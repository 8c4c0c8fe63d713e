// The material switchers of the face visuals: outline highlights and the transparent swap.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/sculpting/ExampleOutlineChanger.h"
#include "src/sculpting/OutlineBlandeShapeChanger.h"
#include "src/sculpting/TransparentMaterial.h"
#include "tests/sculpting/FaceFixture.h"

namespace {

using MaterialPtr = std::shared_ptr<engine::Material>;
using Materials = std::vector<MaterialPtr>;

MaterialPtr MakeMaterial(std::string name) {
    return std::make_shared<engine::Material>(std::move(name));
}

// "slot0", "slot1", ...: the mesh's own materials.
Materials SlotMaterials(int count) {
    Materials materials;
    for (int i = 0; i < count; ++i) {
        materials.push_back(MakeMaterial("slot" + std::to_string(i)));
    }
    return materials;
}

// The material names of the renderer's slots.
std::vector<std::string> Names(const engine::Renderer& renderer) {
    std::vector<std::string> names;
    for (const MaterialPtr& material : renderer.SharedMaterials()) {
        // An empty slot becomes "none", so the list keeps one entry per slot and positions still
        // match slot numbers.
        names.push_back(material ? material->Name() : "none");
    }
    return names;
}

// Shared setup for both outline changers. The mesh sits on "Face", a child of "Head", and a
// changer is added to the mesh's own object. Materials are compared by name, so each one made here
// has a distinct name that tells a mesh slot, the mask and an outline apart.
class Outlines : public ::testing::Test {
protected:
    engine::World world;
    MaterialPtr mask = MakeMaterial("mask");
    MaterialPtr outline = MakeMaterial("outline");
    Materials partOutlines;
    engine::GameObject* head = nullptr;
    engine::SkinnedMeshRenderer* mesh = nullptr;

    void SetUp() override {
        head = &engine::GameObject::Create("Head");
        engine::GameObject& face = engine::GameObject::Create("Face", &head->GetTransform());
        mesh = &face.AddComponent<engine::SkinnedMeshRenderer>();
        mesh->SetSharedMesh(sculpting_testing::MakeFaceMesh());
        for (int part = 0; part < 8; ++part) {
            partOutlines.push_back(MakeMaterial("outline" + std::to_string(part)));
        }
    }
    // Resets the mesh to fresh slot materials before adding the changer, so a test can call this
    // repeatedly and start from slot0, slot1 and so on each time. Each call adds another component
    // to the same object.
    ExampleOutlineChanger& Example(int slots) {
        mesh->SetMaterials(SlotMaterials(slots));
        auto& changer = mesh->GetGameObject().AddComponent<ExampleOutlineChanger>();
        changer.SetSpriteMaskMaterial(mask);
        changer.SetOutlineFaceMaterial(outline);
        changer.SetMeshRenderer(mesh);
        return changer;
    }
    // Passing fewer than 8 outlines leaves the last parts without a material: with 7, parts 0 to 6
    // have one and part 7 does not.
    OutlineBlandeShapeChanger& Character(int slots, size_t outlines = 8) {
        mesh->SetMaterials(SlotMaterials(slots));
        auto& changer = mesh->GetGameObject().AddComponent<OutlineBlandeShapeChanger>();
        changer.SetSpriteMaskMaterial(mask);
        changer.SetOutlineFacePartsMaterials(
            Materials(partOutlines.begin(), partOutlines.begin() + static_cast<long>(outlines)));
        changer.SetSkinnedMesh(mesh);
        return changer;
    }
};

TEST_F(Outlines, ExampleChangerPutsTheOutlineIntoThePartsSlot) {
    // Indexed by part, giving the material slot on the reference mesh. Parts 2, 5, 6 and 7 share
    // slot 2.
    const int slotOfPart[] = {1, 3, 2, 5, 4, 2, 2, 2};
    for (int part = 0; part < 8; ++part) {
        SCOPED_TRACE(part);
        ExampleOutlineChanger& changer = Example(6);
        changer.ChangeCurrentOutlineBlendShapeOn(part);
        // A new changer treats slot 1 as the old slot, so its first change masks it. For part 0
        // the outline goes into slot 1 itself, and the next line overwrites the mask in the
        // expected list.
        std::vector<std::string> expected{"slot0", "mask", "slot2", "slot3", "slot4", "slot5"};
        expected[static_cast<size_t>(slotOfPart[part])] = "outline";
        EXPECT_EQ(Names(*mesh), expected);
        // The reported index is the material slot, not the part: after part 3 it is 5.
        EXPECT_EQ(changer.CurrentBlendShapeIndex(), slotOfPart[part]);
        engine::Object::Destroy(&changer);
    }
}

TEST_F(Outlines, ExampleChangerMovesTheOutlineOnAndMasksTheOldSlot) {
    ExampleOutlineChanger& changer = Example(6);
    changer.ChangeCurrentOutlineBlendShapeOn(3);
    // Part 3 masked slot 1 and took slot 5. Part 7 now masks slot 5 and takes slot 2, while slot 1
    // stays masked because the original materials are not put back.
    changer.ChangeCurrentOutlineBlendShapeOn(7);
    EXPECT_EQ(Names(*mesh),
              (std::vector<std::string>{"slot0", "mask", "outline", "slot3", "slot4", "mask"}));
}

TEST_F(Outlines, CharacterChangerMovesThePartsOwnOutline) {
    OutlineBlandeShapeChanger& changer = Character(10);
    changer.ChangeCurrentOutlineBlendShapeOn(3);
    // This changer has its own slot layout: part 3 uses slot 8 and part 0 uses slot 3. The outline
    // material also depends on the part, so slot 3 receives outline0.
    changer.ChangeCurrentOutlineBlendShapeOn(0);
    const auto names = Names(*mesh);
    EXPECT_EQ(names[8], "mask");
    EXPECT_EQ(names[3], "outline0");
    EXPECT_EQ(changer.CurrentBlendShapeIndex(), 3);
    EXPECT_EQ(changer.CurrentMaterial(), partOutlines[0]);
}

TEST_F(Outlines, CharacterChangerRemovesTheOutlineTwiceOnTheSameSlot) {
    OutlineBlandeShapeChanger& changer = Character(10);
    changer.ChangeCurrentOutlineBlendShapeOn(5);  // slot 1
    changer.ChangeCurrentOutlineBlendShapeOn(OutlineBlandeShapeChanger::NoOutline);
    // Removing an outline that is already gone must change nothing. The current slot stays 1
    // through both calls instead of being cleared.
    changer.ChangeCurrentOutlineBlendShapeOn(OutlineBlandeShapeChanger::NoOutline);
    const auto names = Names(*mesh);
    EXPECT_EQ(names[1], "mask");
    // Matches on the prefix, so an outline of any part left in any slot is counted.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("outline", 0) == 0; }),
              0);
    EXPECT_EQ(changer.CurrentBlendShapeIndex(), 1);
}

TEST_F(Outlines, CharacterChangerColoursTheOutlineAndForwardsWeights) {
    OutlineBlandeShapeChanger& changer = Character(10);
    changer.ChangeColor(50.f, engine::Color::Red());  // nothing chosen yet: nothing to colour
    changer.ChangeCurrentOutlineBlendShapeOn(7);
    changer.ChangeColor(50.f, engine::Color::Blue());
    EXPECT_EQ(partOutlines[7]->GetColor("_OutlineColor"), engine::Color::Blue());
    changer.ChangeBlendShape(4, 33.f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(4), 33.f);
    // Visibility acts on the parent of the mesh's object, which is why the check looks at the head
    // and not the face.
    changer.ChangeCharaterOutlineVisibility(false);
    EXPECT_FALSE(head->ActiveSelf());
    changer.ChangeCharaterOutlineVisibility(true);
    EXPECT_TRUE(head->ActiveSelf());
}

// One failing request: slots is the number of mesh materials, index the part asked for, and
// example picks the changer. The outlines count matters only for the character changer.
struct OutlineFault {
    const char* name;
    int slots;
    size_t outlines;
    int index;
    bool example;
};

TEST_F(Outlines, FaultsLeaveTheMaterialsAsTheyWere) {
    // Slots and outline materials are sufficient here, so the part number alone is at fault.
    const OutlineFault argumentFaults[] = {
        {"example, part 8", 6, 8, 8, true},
        {"example, part -1", 6, 8, -1, true},
        {"character, part 8", 10, 8, 8, false},
        {"character, part -2", 10, 8, -2, false},
    };
    // The part numbers are valid but something they lead to is missing. Part 3 of the example
    // needs slot 5 when only 0 to 3 exist, part 4 of the character needs slot 9 of 0 to 8, and
    // part 7 needs an eighth outline.
    const OutlineFault indexFaults[] = {
        {"example, slot 5 of 4", 4, 8, 3, true},
        {"character, slot 9 of 9", 9, 8, 4, false},
        {"character, 7 outline materials", 10, 7, 7, false},
    };
    // Sets the changer up and asks for the outline; a failure must leave the materials.
    auto change = [this](const OutlineFault& f) {
        std::function<void()> ask;
        if (f.example) {
            ExampleOutlineChanger& changer = Example(f.slots);
            ask = [&changer, &f] { changer.ChangeCurrentOutlineBlendShapeOn(f.index); };
        } else {
            OutlineBlandeShapeChanger& changer = Character(f.slots, f.outlines);
            ask = [&changer, &f] { changer.ChangeCurrentOutlineBlendShapeOn(f.index); };
        }
        // Taken after setup, so only the request itself is measured. The old slot exists in these
        // cases, so masking it before checking the new slot or material would show up as a
        // difference.
        const auto before = Names(*mesh);
        try {
            ask();
        } catch (...) {
            EXPECT_EQ(Names(*mesh), before);
            // Rethrown so that the loops below can check the exception type. A request that
            // succeeds returns normally, and the loops report that as a failure.
            throw;
        }
    };
    for (const OutlineFault& f : argumentFaults) {
        SCOPED_TRACE(f.name);
        try {
            change(f);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "No face part material");
        }
    }
    for (const OutlineFault& f : indexFaults) {
        SCOPED_TRACE(f.name);
        EXPECT_THROW(change(f), std::out_of_range);
    }
}

TEST(TransparentMaterial, SwapsEverySlotAndPutsTheOriginalsBack) {
    engine::World world;
    engine::GameObject& body = engine::GameObject::Create("Body");
    auto& renderer = body.AddComponent<engine::MeshRenderer>();
    renderer.SetMaterials(SlotMaterials(3));
    auto& swapper = body.AddComponent<TransparentMaterial>();
    swapper.SetTransparent(MakeMaterial("glass"));
    // Components get their Start in the first step, so the swapper is running before the swap is
    // requested.
    world.Step(1.f / 60.f);
    swapper.SetTransparentMaterial();
    // One material fills all three slots, so the slot count must survive the swap for the
    // originals to return in their order.
    EXPECT_EQ(Names(renderer), (std::vector<std::string>{"glass", "glass", "glass"}));
    swapper.SetDefaultMaterial();
    EXPECT_EQ(Names(renderer), (std::vector<std::string>{"slot0", "slot1", "slot2"}));
}

}  // namespace
