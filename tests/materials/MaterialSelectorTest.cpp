// Selecting a pattern: at once or one setter per frame, the change event, the selector's
// registration, and the failures that leave the selection alone.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/materials/PatternScene.h"
#include "tests/support/LogCapture.h"

namespace materials_testing {
namespace {

// Drives the selector through its static calls and its own methods, and judges the result by the
// material names on the setters' renderers. The fixture listens to the change event and stores
// each raised index in a vector, so a test can check both how often and with what value it was
// raised. A synchronous change can be checked as soon as the call returns, while a spread one
// needs the world stepped between checks. Setters registered through the scene helper own one
// material per pattern, so "B.1" means setter B showing pattern 1, and "B.editor" means that no
// pattern has reached it.
class MaterialSelectorTest : public PatternScene {
protected:
    // The base constructor has already made the selector, so the listener can be attached here. It
    // holds a plain pointer to the fixture, which must outlive any raise.
    MaterialSelectorTest() { selector->OnSelectedIndexChangeHandler() += Delegate(this); }

    static engine::Delegate<void(int)> Delegate(MaterialSelectorTest* self) {
        return engine::Delegate<void(int)>([self](int index) { self->raised.push_back(index); });
    }
    std::vector<std::string> ShownAll(const std::vector<MaterialSetter*>& setters) const {
        std::vector<std::string> shown;
        for (const MaterialSetter* setter : setters) {
            shown.push_back(Shown(*setter));
        }
        return shown;
    }
    // The default Script mode keeps these setters from applying themselves, so each shows its
    // editor material until a change reaches it. They are returned in order of creation, which is
    // also the order in which a spread change visits them.
    std::vector<MaterialSetter*> FiveSetters() {
        std::vector<MaterialSetter*> setters;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            setters.push_back(&AddSetter(name));
        }
        return setters;
    }

    std::vector<int> raised;
};

TEST_F(MaterialSelectorTest, SynchronousChangeAppliesEverySetterBeforeReturningThenRaisesOnce) {
    const std::vector<MaterialSetter*> setters = FiveSetters();
    selector->OnSelectedIndexChangeHandler() +=
        engine::Delegate<void(int)>([](int) { /* a second listener sees the same raise */ });
    // With false every setter is done when the call returns, so no frame is stepped before the
    // checks.
    MaterialSelector::ChangeGlobalIndex(2, false);
    EXPECT_EQ(ShownAll(setters), (std::vector<std::string>{"A.2", "B.2", "C.2", "D.2", "E.2"}));
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(MaterialSelector::SelectedIndex(), 2);
    EXPECT_EQ(MaterialSelector::SelectedPattern(), "Studio");

    MaterialSelector::ChangeGlobalIndex(2, false);  // the same index raises again
    EXPECT_EQ(raised, (std::vector<int>{2, 2}));
}

TEST_F(MaterialSelectorTest, UnsupportedIndexThrowsAndChangesNothing) {
    MaterialSetter& setter = AddSetter("A");
    // Moves the selection away from 0, so that a failed call that reset it to the default would be
    // noticed.
    MaterialSelector::ChangeGlobalIndex(1, false);
    // Drops the raise of the valid change above; anything found in the vector later comes from a
    // rejected call.
    raised.clear();
    // Three patterns make 0 to 2 valid, so these are the nearest values outside at either end.
    for (int bad : {3, -1}) {
        try {
            MaterialSelector::ChangeGlobalIndex(bad, false);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Unsupported pattern index");
        }
    }
    EXPECT_EQ(MaterialSelector::SelectedIndex(), 1);
    EXPECT_EQ(Shown(setter), "A.1");
    EXPECT_TRUE(raised.empty());
}

TEST_F(MaterialSelectorTest, SpreadChangeAppliesOneSetterPerFrameAndRestartsFromTheFirst) {
    const std::vector<MaterialSetter*> setters = FiveSetters();
    Step();
    // The first setter is applied inside the call itself; the other four take one frame each.
    MaterialSelector::ChangeGlobalIndex(1, true);
    EXPECT_EQ(raised, std::vector<int>{1});  // before the spread change is done
    EXPECT_EQ(ShownAll(setters),
              (std::vector<std::string>{"A.1", "B.editor", "C.editor", "D.editor", "E.editor"}));
    Step();
    EXPECT_EQ(ShownAll(setters),
              (std::vector<std::string>{"A.1", "B.1", "C.editor", "D.editor", "E.editor"}));

    // B still shows pattern 1 and gets pattern 0 only when its turn comes again. C, D and E go
    // from their editor material straight to pattern 0, because the first pass never reached them.
    MaterialSelector::ChangeGlobalIndex(0, true);  // one frame later: stops and starts over
    EXPECT_EQ(ShownAll(setters),
              (std::vector<std::string>{"A.0", "B.1", "C.editor", "D.editor", "E.editor"}));
    // A was done in the call, so three frames cover B, C and D, and E needs a fourth.
    Step(3);
    EXPECT_EQ(ShownAll(setters),
              (std::vector<std::string>{"A.0", "B.0", "C.0", "D.0", "E.editor"}));
    Step();
    EXPECT_EQ(ShownAll(setters), (std::vector<std::string>{"A.0", "B.0", "C.0", "D.0", "E.0"}));
    // One raise for each call, however many frames it takes and even if it is cut short.
    EXPECT_EQ(raised, (std::vector<int>{1, 0}));
}

TEST_F(MaterialSelectorTest, SpreadChangeGivesADestroyedSetterItsFrameAndEndsWithTheSelector) {
    std::vector<MaterialSetter*> setters = FiveSetters();
    Step();
    engine::Object::Destroy(&setters[1]->GetGameObject());
    Step();
    // Only this local vector is trimmed, because ShownAll would otherwise follow the pointer to
    // the destroyed B. The selector still has an entry for it.
    setters.erase(setters.begin() + 1);
    // A is applied at once. The next frame goes to B's entry and shows no change, so C has to wait
    // for the second frame.
    MaterialSelector::ChangeGlobalIndex(2, true);
    Step();  // the destroyed entry's frame
    EXPECT_EQ(ShownAll(setters),
              (std::vector<std::string>{"A.2", "C.editor", "D.editor", "E.editor"}));
    Step();
    EXPECT_EQ(ShownAll(setters), (std::vector<std::string>{"A.2", "C.2", "D.editor", "E.editor"}));

    selector->GetGameObject().SetActive(false);  // deactivating ends the routine
    // Two frames would have been enough for D and E, so five without a change show that the
    // routine has ended and is not just late.
    Step(5);
    EXPECT_EQ(ShownAll(setters), (std::vector<std::string>{"A.2", "C.2", "D.editor", "E.editor"}));
}

TEST_F(MaterialSelectorTest, SetterModesDecideWhenASetterAppliesItself) {
    // Made before any of the setters below exists, so whatever shows pattern 1 later has read the
    // current selection by itself.
    MaterialSelector::ChangeGlobalIndex(1, false);
    // AddSetter writes the lists before it wakes the object, so a setter that applies itself on
    // waking already finds its material for pattern 1.
    MaterialSetter& created = AddSetter("Created", InitializeMode::WhenCreated);
    MaterialSetter& first = AddSetter("First", InitializeMode::BeforeFirstFrame);
    MaterialSetter& script = AddSetter("Script", InitializeMode::Script);
    EXPECT_EQ(Shown(created), "Created.1");
    EXPECT_EQ(Shown(first), "First.editor");
    Step();
    EXPECT_EQ(Shown(first), "First.1");
    EXPECT_EQ(Shown(script), "Script.editor");
    // A Script setter is registered like the others, so a global change reaches it even though it
    // never applies itself.
    MaterialSelector::ChangeGlobalIndex(2, false);
    EXPECT_EQ(Shown(script), "Script.2");
}

TEST_F(MaterialSelectorTest, ASecondSelectorRemovesItselfAndSelfKeepsTheFirst) {
    EXPECT_EQ(MaterialSelector::Self().Get(), selector);
    auto& second = engine::GameObject::Create("Another").AddComponent<MaterialSelector>();
    // The newcomer is already marked when AddComponent returns; no frame has to pass first.
    EXPECT_TRUE(second.IsDestroying());
    EXPECT_FALSE(second.GetGameObject().IsDestroying());  // only the component goes
    Step();
    EXPECT_EQ(MaterialSelector::Self().Get(), selector);
}

TEST_F(MaterialSelectorTest, SelfFindsASelectorLazilyAfterTheRegisteredOneIsGone) {
    engine::Object::Destroy(selector);
    Step();
    engine::GameObject& object = engine::GameObject::Create("Late");
    object.SetActive(false);  // not awake: registered only by Self
    auto& late = object.AddComponent<MaterialSelector>();
    EXPECT_FALSE(MaterialSelector::Self());  // inactive objects are not searched
    object.SetActive(true);
    // The empty answer above does not stick: once the object is active, the next call returns this
    // selector.
    EXPECT_EQ(MaterialSelector::Self().Get(), &late);
}

TEST_F(MaterialSelectorTest, SelectedPatternNamesUnknownAndBlankPatterns) {
    data->WriteIndex(3, "  ");
    selector->SetSelectedIndex(3);
    EXPECT_EQ(MaterialSelector::SelectedPattern(), "[null]");
    // SetSelectedIndex takes an index past the four patterns without throwing, unlike
    // ChangeGlobalIndex, so the name lookup has to cope with it.
    selector->SetSelectedIndex(7);
    EXPECT_EQ(MaterialSelector::SelectedPattern(), "Unknow pattern");
    // Without a registry the name is an empty string, not the unknown text, and even index 0 is
    // unsupported.
    selector->SetData(nullptr);
    EXPECT_EQ(MaterialSelector::SelectedPattern(), "");
    EXPECT_FALSE(MaterialSelector::SupportPatternIndex(0));
}

TEST_F(MaterialSelectorTest, EditorMaintenanceDropsDestroyedSettersAndPreviewsThePattern) {
    engine::testing::LogCapture log;
    // No setter is registered yet, so the call has nothing to apply and only logs.
    selector->LoadMaterialsPattern();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Empty register. Add MaterialSetters in Scene"));

    MaterialSetter& a = AddSetter("A");
    MaterialSetter& b = AddSetter("B");
    engine::Object::Destroy(&a.GetGameObject());
    Step();
    selector->Rehash();
    ASSERT_EQ(selector->Setters().size(), 1u);
    EXPECT_EQ(selector->Setters()[0].Get(), &b);
    // AddSetter had stored "B.0" for this pattern. Rehash wrote the material then on the renderer
    // over it, so choosing pattern 0 shows the editor material.
    MaterialSelector::ChangeGlobalIndex(0, false);  // the destroyed one is not reached
    EXPECT_EQ(Shown(b), "B.editor");  // Rehash stored its current material as pattern 0

    selector->SetSelectedIndex(2);
    selector->LoadMaterialsPattern();
    EXPECT_EQ(Shown(b), "B.2");
    // Position 3 does not exist in a registry of three patterns: the preview logs an error and B
    // keeps the material of pattern 2.
    selector->SetSelectedIndex(3);
    selector->LoadMaterialsPattern();
    EXPECT_TRUE(log.Contains(
        engine::LogType::Error,
        "Selected index has unregistred pattern. Use the MatEditor to register new pattern"));
    EXPECT_EQ(Shown(b), "B.2");
}

}  // namespace
}  // namespace materials_testing
