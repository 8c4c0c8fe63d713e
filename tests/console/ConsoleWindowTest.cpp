// The console's window in the immediate GUI (laid out without a renderer): where it opens,
// its size from the screen and the scale, dragging, the toolbar, and a list with nothing to
// show.

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/ImmediateGui.h"
#include "tests/console/ConsoleFixture.h"

namespace console_testing {
namespace {

class ConsoleWindow : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        world.SetRenderCallback([this] { gui.Frame(800, 600); });
        console->SetOpenOnStart(true);
        Step(2);
    }
    // GUI pixels (origin top left) to the engine's (origin bottom left).
    static glm::vec2 At(float x, float y) { return {x, 600.f - y}; }

    engine::ImmediateGui& gui = world.Service<engine::ImmediateGui>();
};

TEST_F(ConsoleWindow, FillsTheScreenLessTheMarginAtEveryScale) {
    ASSERT_EQ(gui.WindowRects().size(), 1u);
    EXPECT_EQ(gui.WindowRects()[0], (engine::Rect{20.f, 20.f, 760.f, 560.f}));
    console->SetScaleFactor(2.f);
    Step();
    // 800 / 2 - 40 by 600 / 2 - 40 GUI pixels, twice that on the screen.
    EXPECT_EQ(gui.WindowRects()[0].width, 720.f);
    EXPECT_EQ(gui.WindowRects()[0].height, 520.f);
}

TEST_F(ConsoleWindow, HiddenItDrawsNothing) {
    world.GetInput().KeyDown(engine::KeyCode::BackQuote);
    Step(2);
    EXPECT_TRUE(gui.WindowRects().empty());
}

TEST_F(ConsoleWindow, TitleStripDragKeepsThePosition) {
    engine::Input& input = world.GetInput();
    input.PointerDown(At(300.f, 30.f));
    Step();
    input.PointerMove(At(350.f, 60.f));
    Step();
    input.PointerUp(At(350.f, 60.f));
    Step(2);
    EXPECT_FLOAT_EQ(console->WindowX(), 70.f);
    EXPECT_FLOAT_EQ(console->WindowY(), 50.f);
}

// The GUI holds fingers that rest on its window, and the game sees none of them; the shake
// counts them all the same.
TEST_F(ConsoleWindow, FingersOnTheWindowCountForAShakeThatNeedsThem) {
    console->SetShakeRequiresTouch(true);
    StepUntil(1.f);
    engine::Input& input = world.GetInput();
    input.PointerDown(At(200.f, 300.f));  // the first finger is also the pointer
    for (int finger = 0; finger < 3; ++finger) {
        input.TouchEvent(finger, engine::TouchPhase::Began, At(200.f + 50.f * finger, 300.f));
    }
    input.SetAcceleration({0.f, 2.f, 0.f});
    Step();
    ASSERT_TRUE(input.PointerCaptured());
    ASSERT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(console->IsVisible());
}

TEST_F(ConsoleWindow, EveryKindFilteredWithOnlyLastDrawsAnEmptyList) {
    engine::Debug::Log("hidden");
    console->SetOnlyLastMessage(true);
    for (engine::LogType kind : Console::toolbarKinds) {
        console->SetLogTypeFilter(kind, false);
    }
    Step(2);
    EXPECT_EQ(gui.WindowRects().size(), 1u);
    EXPECT_EQ(console->Logs().size(), 1u);
}

TEST_F(ConsoleWindow, ManyEntriesFollowTheBottom) {
    for (int i = 0; i < 200; ++i) {
        engine::Debug::Log("line " + std::to_string(i));
    }
    Step(3);
    EXPECT_FLOAT_EQ(console->ScrollPosition().y, 2147483648.f);
    console->SetCollapsed(true);
    const std::string huge(20000, 'x');
    engine::Debug::Log(huge);
    engine::Debug::Log(huge);
    Step(3);
    EXPECT_EQ(console->Logs().back().count, 2);
    EXPECT_FLOAT_EQ(console->ScrollPosition().y, 2147483648.f);
}

// Three identical messages are one entry: three lines of the list, or one row with the
// badge when collapsed.
TEST_F(ConsoleWindow, RepeatsDrawAsManyLinesOrAsOneCollapsedRow) {
    const auto listHeight = [] {
        for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
            if ((window->Flags & ImGuiWindowFlags_ChildWindow) && window->Active) {
                return window->ContentSize.y;
            }
        }
        return -1.f;
    };
    engine::Debug::Log("same");
    Step(3);
    const float oneLine = listHeight();
    console->SetCollapsed(true);
    Step(3);
    const float oneRow = listHeight();
    console->SetCollapsed(false);
    engine::Debug::Log("same");
    engine::Debug::Log("same");
    Step(3);
    ASSERT_EQ(console->Logs().size(), 1u);
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    EXPECT_NEAR(listHeight(), 3.f * oneLine + 2.f * spacing, 1.f);
    console->SetCollapsed(true);
    Step(3);
    EXPECT_NEAR(listHeight(), oneRow, 1.f);
}

// The toolbar sits on the window's last row: Clear is its first widget.
TEST_F(ConsoleWindow, ClearEmptiesTheList) {
    engine::Debug::Log("one");
    Step();
    ASSERT_EQ(console->Logs().size(), 1u);
    engine::Input& input = world.GetInput();
    const glm::vec2 clear = At(20.f + 8.f + 10.f, 580.f - 8.f - 8.f);
    input.PointerDown(clear);
    Step();
    input.PointerUp(clear);
    Step();
    EXPECT_TRUE(console->Logs().empty());
}

// On a phone-wide screen the toolbar wraps onto more rows, and the list leaves room for them:
// nothing runs past the window's edges, at any width.
class NarrowConsole : public ConsoleFixture, public ::testing::WithParamInterface<int> {};

TEST_P(NarrowConsole, ToolbarWrapsInsideTheWindow) {
    ConsoleFixture::SetUp();
    const int width = GetParam();
    world.GetInput().SetScreen(width, 640, 0.f);
    engine::ImmediateGui& gui = world.Service<engine::ImmediateGui>();
    world.SetRenderCallback([&gui, width] { gui.Frame(width, 640); });
    console->SetOpenOnStart(true);
    for (int i = 0; i < 100; ++i) {
        engine::Debug::Log("entry " + std::to_string(i));
    }
    Step(4);
    const ImGuiWindow* window = nullptr;
    for (const ImGuiWindow* candidate : ImGui::GetCurrentContext()->Windows) {
        if (!(candidate->Flags & ImGuiWindowFlags_ChildWindow) && candidate->Active) {
            window = candidate;
        }
    }
    ASSERT_NE(window, nullptr);
    const ImVec2 inner(window->Size.x - window->WindowPadding.x * 2.f,
                       window->Size.y - window->TitleBarHeight() - window->WindowPadding.y * 2.f);
    EXPECT_LE(window->ContentSize.x, inner.x + 0.5f) << "screen width " << width;
    EXPECT_LE(window->ContentSize.y, inner.y + 0.5f) << "screen width " << width;
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, NarrowConsole, ::testing::Values(800, 360, 240));

}  // namespace
}  // namespace console_testing
