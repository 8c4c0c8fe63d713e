// The tab panel: buttons select pages by their order among the buttons only.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "src/ui/menus/TabPanel.h"

namespace {

class TabPanelTest : public ::testing::Test {
protected:
    TabPanelTest() {
        engine::Transform& buttons = engine::GameObject::Create("Buttons").GetTransform();
        for (const char* name : {"Tab0", "Label", "Tab1"}) {
            engine::GameObject& child = engine::GameObject::Create(name, &buttons);
            // Label gets no Button, which puts a gap between the two tabs: Tab1 is child 2 but
            // button 1.
            if (name[0] == 'T') {
                tabs.push_back(&child.AddComponent<engine::Button>());
            }
        }
        engine::Transform& pages = engine::GameObject::Create("Pages").GetTransform();
        for (int i = 0; i < 4; ++i) {
            // Only Page3 starts shown, and no button leads to it, so a test can tell pages left as
            // they were from pages changed by a selection.
            engine::GameObject::Create("Page" + std::to_string(i), &pages).SetActive(i == 3);
        }
        panel = &engine::GameObject::Create("Tabs").AddComponent<Menus::TabPanel>();
        panel->SetTabButtonsParent(&buttons);
        panel->SetTabPagesParent(&pages);
        panel->OnPageSelected += engine::Delegate<void(int)>(
            [selected = &selected](int index) { selected->push_back(index); });
        // The parents and the listener are set before this first frame, so the panel has them from
        // its first step on.
        world.Step(1.f / 60.f);
    }

    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (const auto& page : panel->Pages()) {
            active.push_back(page->ActiveSelf());
        }
        return active;
    }

    engine::World world;
    std::vector<engine::Button*> tabs;
    Menus::TabPanel* panel = nullptr;
    std::vector<int> selected;
};

TEST_F(TabPanelTest, ChildrenWithoutAButtonTakeNoIndex) {
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, true}));  // nothing selected yet
    // Tab1 opens Page1. Counting all the children would give it index 2 and show Page2.
    tabs[1]->OnClick().Invoke();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false, false}));
    tabs[0]->OnClick().Invoke();
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(selected, (std::vector<int>{1, 0}));
}

TEST_F(TabPanelTest, SelectPageShowsThatPageAlone) {
    // Only two buttons exist, so this page can be reached by a direct call alone.
    panel->SelectPage(2);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(selected, std::vector<int>{2});
}

TEST_F(TabPanelTest, APageOutsideThePagesIsAnErrorAndChangesNothing) {
    // The valid indices are 0 to 3, so these are the nearest ones outside on either side. The
    // check has to come before any page is switched or the event is raised, as the expectations
    // after the loop show.
    for (int bad : {4, -1}) {
        EXPECT_THROW(panel->SelectPage(bad), std::out_of_range);
    }
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(selected.empty());
}

}  // namespace
