/*
 * Checks how menus are opened, closed, focused and looked up by name or type, mostly through the
 * static calls of GUIManager. The menus' hooks and the manager's listeners write into one shared
 * journal, so a test can compare the exact order of everything a call sets off. A manager has to
 * be started before those calls. Tests that first need a certain focus clear the journal
 * afterwards, so that only the call being checked is left in it. The tests built directly on
 * MenuFixture choose their own registration and mostly check return values and the manager's
 * state.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "src/ui/menus/GUIExtentions.h"
#include "src/ui/menus/UIExtentions.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/menus/MenuFixture.h"

namespace menus_test {
namespace {

using Menus::GUIManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two shown menus A and B and a hidden C, all pre-registered, with recorded listeners.
class ThreeMenus : public MenuFixture {
protected:
    // The default member initializers run before this body, so the three menus exist when the
    // manager wakes with them. None of this writes to the journal, which the test of calls that do
    // nothing relies on, since it never clears it.
    ThreeMenus() {
        StartManager({&a, &b, &c});
        RecordHandlers();
    }

    // The menus are created in declaration order under the same canvas, which gives A sibling
    // index 0, B 1 and C 2.
    RecordingMenu& a = AddMenu("A", true);
    RecordingMenu& b = AddMenu("B", true);
    RecordingMenu& c = AddMenu("C", false);
};

TEST_F(ThreeMenus, OpenWithSelectNotifiesInOrderAndBringsTheMenuToFront) {
    GUIManager::Select(&a);
    journal.clear();

    GUIManager::Open(&c, true);

    // C is already visible when its hook runs, and the open listener hears of it before the focus
    // moves. The old menu loses the focus before the new one gains it, and the select listener
    // comes last.
    EXPECT_THAT(journal, ElementsAre("C.OnOpen shown", "OnOpenMenuHandler(C)", "A.OnFocused(false)",
                                     "C.OnFocused(true)", "OnSelectMenuHandler(C)"));
    EXPECT_EQ(GUIManager::Selected(), &c);
    EXPECT_EQ(c.GetTransform().GetSiblingIndex(), Root().GetTransform().ChildCount() - 1);
}

TEST_F(ThreeMenus, ClosingTheFocusedMenuHandsTheFocusBack) {
    GUIManager::Select(&a);
    GUIManager::Select(&b);
    journal.clear();

    EXPECT_TRUE(GUIManager::Close(&b));

    // Selecting B put A into the focus history, and the close takes it out again. The close
    // listener comes last, so it already sees A focused.
    EXPECT_THAT(journal, ElementsAre("B.OnClosed hidden", "B.OnFocused(false)", "A.OnFocused(true)",
                                     "OnSelectMenuHandler(A)", "OnCloseMenuHandler(B)"));
    EXPECT_EQ(GUIManager::Selected(), &a);
}

TEST_F(ThreeMenus, ClosingTheOnlyFocusedMenuLeavesNoFocus) {
    GUIManager::Select(&a);
    journal.clear();

    GUIManager::Close(&a);

    // The first focus had no menu before it, so the history hands back an empty entry and the
    // select listener receives null, which the journal writes as "none".
    EXPECT_THAT(journal, ElementsAre("A.OnClosed hidden", "A.OnFocused(false)",
                                     "OnSelectMenuHandler(none)", "OnCloseMenuHandler(A)"));
    EXPECT_EQ(GUIManager::Selected(), nullptr);
}

TEST_F(ThreeMenus, AClosedMenuHandedBackKeepsTheFocusOnTheClosedOne) {
    GUIManager::Select(&a);
    GUIManager::Select(&b);
    journal.clear();

    GUIManager::Close(&a);  // not focused: hidden, told, announced
    EXPECT_THAT(journal, ElementsAre("A.OnClosed hidden", "OnCloseMenuHandler(A)"));
    journal.clear();

    GUIManager::Close(&b);  // hands back A, which is closed
    EXPECT_THAT(journal, ElementsAre("B.OnClosed hidden", "OnCloseMenuHandler(B)"));
    // A hidden menu cannot take the focus, so no focus hook runs and Selected still returns B
    // although B is hidden too.
    EXPECT_EQ(GUIManager::Selected(), &b);
}

TEST_F(ThreeMenus, OpeningAnOpenMenuOrClosingAClosedOneDoesNothing) {
    // The request to select is dropped together with the open: A is already shown, so it does not
    // gain the focus either.
    GUIManager::Open(&a, true);
    EXPECT_FALSE(GUIManager::Close(&c));
    EXPECT_FALSE(GUIManager::Close(nullptr));
    GUIManager::Open(nullptr, true);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(GUIManager::Selected(), nullptr);
}

TEST_F(ThreeMenus, SelectingTheFocusedOrAClosedMenuDoesNothing) {
    GUIManager::Select(&a);
    journal.clear();

    GUIManager::Select(&a);
    GUIManager::Select(&c);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(GUIManager::Selected(), &a);
}

TEST_F(ThreeMenus, NamesThatAreNotRegisteredFindNothing) {
    EXPECT_EQ(GUIManager::GetUI("Missing"), nullptr);
    GUIManager::Open("Missing", true);
    EXPECT_FALSE(GUIManager::Close("Missing"));
    GUIManager::Select(&a);
    journal.clear();

    // Unlike selecting a closed menu, which leaves the focus where it is, an unknown name counts
    // as selecting no menu and takes the focus from A.
    GUIManager::Select("Missing");  // none: unfocuses

    EXPECT_THAT(journal, ElementsAre("A.OnFocused(false)", "OnSelectMenuHandler(none)"));
    EXPECT_EQ(GUIManager::Selected(), nullptr);
}

TEST_F(ThreeMenus, OverlaySettingBringsTheFocusedMenuToFrontOnlyWhenTurnedOn) {
    GUIManager::SetOverlayedSelectedUI(false);
    GUIManager::Select(&a);
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 0);  // focusing moved nothing

    GUIManager::SetOverlayedSelectedUI(false);
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 0);

    // Turning the setting on acts at once on the menu that already has the focus: A goes from
    // index 0 to 2, the last of three.
    GUIManager::SetOverlayedSelectedUI(true);
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    EXPECT_TRUE(GUIManager::OverlayedSelectedUI());
}

TEST_F(MenuFixture, TypesMatchExactlyAndTheFirstMenuOfAClassIsFoundByType) {
    OtherMenu& first = AddMenu<OtherMenu>("First", true);
    OtherMenu& second = AddMenu<OtherMenu>("Second", true);
    StartManager({&first, &second});

    // Both menus share one class, and the type lookup keeps the one listed first. The second can
    // still be reached by its name.
    EXPECT_EQ(GUIManager::GetUI<OtherMenu>(), &first);
    EXPECT_EQ(GUIManager::GetUI<RecordingMenu>(), nullptr);  // only a subclass is registered
    EXPECT_EQ(GUIManager::GetUI("First"), &first);
    EXPECT_EQ(GUIManager::GetUI("Second"), &second);
    EXPECT_EQ(GUIManager::GetUI<OtherMenu>("Second"), &second);
    // The name exists, but its menu is not a CustomMenu, so the typed form returns null rather
    // than a menu of another class.
    EXPECT_EQ(GUIManager::GetUI<CustomMenu>("Second"), nullptr);
}

TEST_F(MenuFixture, TheSetUpSkipsEmptyAndForeignEntriesAndStopsAtADuplicateName) {
    RecordingMenu& a = AddMenu("A", true);
    RecordingMenu& twin = AddMenu("A", true);
    RecordingMenu& after = AddMenu("After", true);
    engine::Canvas& notAMenu = Root();
    engine::testing::LogCapture log;

    // The order of the list matters. The null and the canvas are passed over, A goes in, and its
    // twin raises the exception that ends the set-up, so After, which is valid, is never reached.
    StartManager({nullptr, &notAMenu, &a, &twin, &after});

    EXPECT_TRUE(log.Contains(engine::LogType::Exception,
                             "An item with the same key has already been added. Key: A"));
    EXPECT_EQ(GUIManager::GetUI("A"), &a);
    EXPECT_EQ(GUIManager::GetUI("After"), nullptr);
}

TEST_F(MenuFixture, MenusThatAreNotConstRegisterThemselves) {
    StartManager({});
    // The last argument clears IsConst, so the menu adds itself when AddMenu switches its object
    // on. The manager must be awake by then.
    RecordingMenu& menu = AddMenu("Self", true, false);

    EXPECT_EQ(GUIManager::GetUI("Self"), &menu);
    EXPECT_EQ(GUIManager::GetUI<RecordingMenu>(), &menu);
    GUIManager::Instance()->RegisterSelf(menu);  // already listed: nothing
    EXPECT_EQ(GUIManager::Instance()->PrebakeCashedListUI().size(), 1u);
}

TEST_F(MenuFixture, RegisteringASecondMenuOfAClassAtRunTimeFails) {
    StartManager({});
    AddMenu("One", true, false);
    engine::testing::LogCapture log;

    // Two menus of one class are accepted in the pre-registered list, but a menu that registers
    // itself while the game runs fails on the second of its class.
    RecordingMenu& two = AddMenu("Two", true, false);

    EXPECT_TRUE(log.Contains(engine::LogType::Exception,
                             "An item with the same key has already been added. Key: "
                             "menus_test.RecordingMenu"));
    EXPECT_EQ(GUIManager::GetUI("Two"), &two);  // the name went in before the type failed
}

// Nothing pre-registered leaves the focus history no room at all: it grows as menus are
// focused, keeps every entry, and an empty history hands back none.
TEST_F(MenuFixture, AFocusHistoryWithoutRoomGrows) {
    Menus::GUIManager& manager = StartManager({});
    std::vector<RecordingMenu*> menus;
    for (const char* name : {"M0", "M1", "M2", "M3", "M4", "M5"}) {
        menus.push_back(&AddMenu(name, true, false));
    }
    EXPECT_EQ(manager.Dequeue(), nullptr);

    for (RecordingMenu* menu : menus) {
        GUIManager::Select(menu);
    }
    // Each focus stores the menu that had it before: an empty entry for M0, then M0 to M4. That
    // makes six, and M5, which has the focus now, is not among them.
    EXPECT_EQ(manager.FocusHistoryCount(), 6);
    GUIManager::Close(menus[5]);
    EXPECT_EQ(GUIManager::Selected(), menus[4]);

    // The focus moved to M4, pushing the closed M5; below it the older focuses, then none.
    for (int expected : {5, 3, 2, 1, 0}) {
        // Despite its name, Dequeue returns the newest entry first.
        EXPECT_EQ(manager.Dequeue(), menus[expected]);
    }
    EXPECT_EQ(manager.Dequeue(), nullptr);  // the empty entry of the first focus
    EXPECT_EQ(manager.Dequeue(), nullptr);  // empty history
    EXPECT_EQ(manager.FocusHistoryCount(), 0);
}

TEST_F(MenuFixture, ACustomProviderShowsAndHidesItself) {
    CustomMenu& custom = AddMenu<CustomMenu>("Custom", true);
    StartManager({&custom});

    // The object is already on, but IsActive reads the menu's own flag, so the manager sees a
    // closed menu and opens it through ProvideOpen. The flag is set before OnOpen runs.
    GUIManager::Open(&custom);
    EXPECT_TRUE(custom.shown);
    EXPECT_THAT(journal, ElementsAre("Custom.OnOpen shown"));

    EXPECT_TRUE(GUIManager::Close(&custom));
    EXPECT_FALSE(custom.shown);
    EXPECT_TRUE(custom.GetGameObject().ActiveSelf());  // the manager left its object alone
}

TEST_F(MenuFixture, ConvenienceFormsActOnTheSingleton) {
    RecordingMenu& a = AddMenu("A", false);
    OtherMenu& other = AddMenu<OtherMenu>("Other", true);
    GUIManager& manager = StartManager({&a, &other});
    using namespace Menus::Extentions;

    Menus::IUIMenu* found = nullptr;
    EXPECT_TRUE(TryGetUI(manager, "A", found));
    EXPECT_EQ(found, &a);
    OtherMenu* typed = nullptr;
    // A is registered, but it is not an OtherMenu, so the typed form reports failure.
    EXPECT_FALSE(TryGetUI(manager, "A", typed));
    EXPECT_TRUE(TryGetByType(manager, typed));
    EXPECT_EQ(typed, &other);
    EXPECT_EQ(As<OtherMenu>(a), nullptr);

    Open(a, true);
    EXPECT_EQ(GUIManager::Selected(), &a);
    Focus(other);
    EXPECT_EQ(GUIManager::Selected<OtherMenu>(), &other);
    // Focusing Other stored A in the history, so this close gives the focus back to A.
    EXPECT_TRUE(Close(other));
    EXPECT_EQ(GUIManager::Selected(), &a);
}

}  // namespace
}  // namespace menus_test
