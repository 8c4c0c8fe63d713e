// The menus example: the conveyor opens each pop-up when the one before closes and reports its
// end, again on request; a tab shows its page alone.

#include <vector>

#include "src/ui/menus/GUIManager.h"
#include "tests/examples/ExampleTest.h"

namespace {

class MenusExampleTest : public ExampleTest {
protected:
    MenusExampleTest() : ExampleTest(MenusExample) {}

    // The pop-ups shown, in their order.
    static std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const char* popUp : {"Welcome", "Reward", "News"}) {
            shown.push_back(Menus::GUIManager::GetUI(popUp)->IsActive());
        }
        return shown;
    }
};

TEST_F(MenusExampleTest, EachCloseOpensTheNextPopUpUntilTheConveyorEnds) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "round " << round;
        EXPECT_EQ(Text("Status"), "Conveyor: showing");
        Tap("WelcomeClose");
        EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
        Tap("RewardClose");
        EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
        Tap("NewsClose");
        EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(Text("Status"), "Conveyor: done");
        Tap("Again");
    }
}

TEST_F(MenusExampleTest, ATabShowsItsPageAlone) {
    for (const char* close : {"WelcomeClose", "RewardClose", "NewsClose"}) {
        Tap(close);  // the pop-ups cover the tabs
    }
    for (const auto& [tab, page] :
         {std::pair{"Tab2", 1}, std::pair{"Tab3", 2}, std::pair{"Tab1", 0}}) {
        Tap(tab);
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Page" + std::to_string(i + 1);
            const engine::Transform* shown = Object("Pages").GetTransform().Find(name);
            ASSERT_NE(shown, nullptr) << name;
            EXPECT_EQ(shown->GetGameObject().ActiveSelf(), i == page) << tab << " " << name;
        }
    }
}

}  // namespace
