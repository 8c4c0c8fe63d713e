// The immediate GUI without a renderer: drawers laid out in the GUI step, windows dragged by
// their title strip, presses on a window kept from the game, calls outside the step refused.

#include "engine/gui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/gui/Gui.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// One window of 200 x 100 GUI pixels with a button, at (x, y) from the top left.
class TestWindow : public Component {
public:
    float x = 50.f;
    float y = 40.f;
    int frames = 0;
    int clicks = 0;
    bool throws = false;
    bool leavesOpen = false;

protected:
    void OnEnable() override {
        ImmediateGui::OnGui().Add(Delegate<void()>::Bind<&TestWindow::Draw>(this));
    }
    void OnDisable() override {
        ImmediateGui::OnGui().Remove(Delegate<void()>::Bind<&TestWindow::Draw>(this));
    }

private:
    void Draw() {
        ++frames;
        Gui::BeginWindow(7, "Test", x, y, 200.f, 100.f, 20.f, 1.f);
        if (throws) {
            throw std::runtime_error("drawer broke");  // inside its window
        }
        if (Gui::Button("Press", "A tooltip")) {
            ++clicks;
        }
        if (!leavesOpen) {
            Gui::EndWindow();
        }
    }
};

class ImmediateGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.GetInput().SetScreen(kWidth, kHeight, 0.f);
        world.SetRenderCallback([this] { gui.Frame(kWidth, kHeight); });
        window = &GameObject::Create("Window").AddComponent<TestWindow>();
        Step(2);  // the window appears and is recorded
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }
    // GUI pixels (origin top left) to the engine's (origin bottom left).
    static glm::vec2 At(float x, float y) { return {x, kHeight - y}; }

    World world;
    ImmediateGui& gui = world.Service<ImmediateGui>();
    TestWindow* window = nullptr;
};

TEST_F(ImmediateGuiTest, DrawersRunInTheGuiStepAndTheirWindowsAreRecorded) {
    EXPECT_EQ(window->frames, 2);
    ASSERT_EQ(gui.WindowRects().size(), 1u);
    EXPECT_EQ(gui.WindowRects()[0], (Rect{50.f, 40.f, 200.f, 100.f}));
    EXPECT_EQ(ImmediateGui::Current(), &gui);
}

TEST_F(ImmediateGuiTest, PressOnAWindowIsKeptFromTheGame) {
    Input& input = world.GetInput();
    const glm::vec2 onButton = At(70.f, 75.f);  // under the title strip, past the padding
    input.PointerDown(onButton);
    Step();
    EXPECT_TRUE(input.PointerCaptured());
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.TouchCount(), 0);
    input.PointerUp(onButton);
    Step();
    EXPECT_FALSE(input.GetMouseButtonUp(0));  // the end of a captured press stays the GUI's
    EXPECT_EQ(window->clicks, 1);
    Step();
    EXPECT_FALSE(input.PointerCaptured());

    input.PointerDown(At(10.f, 10.f));  // outside every window
    Step();
    EXPECT_FALSE(input.PointerCaptured());
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(ImmediateGuiTest, TitleStripDragsTheWindow) {
    Input& input = world.GetInput();
    input.PointerDown(At(100.f, 50.f));  // 10 pixels into the 20-pixel title strip
    Step();
    input.PointerMove(At(130.f, 90.f));
    Step(2);
    input.PointerUp(At(130.f, 90.f));
    Step();
    EXPECT_FLOAT_EQ(window->x, 80.f);
    EXPECT_FLOAT_EQ(window->y, 80.f);
}

TEST_F(ImmediateGuiTest, PressingTheBodyDoesNotDrag) {
    Input& input = world.GetInput();
    input.PointerDown(At(60.f, 130.f));
    Step();
    input.PointerMove(At(90.f, 160.f));
    Step(2);
    EXPECT_FLOAT_EQ(window->x, 50.f);
    EXPECT_FLOAT_EQ(window->y, 40.f);
}

TEST_F(ImmediateGuiTest, AFaultyDrawerIsLoggedAndTheNextFrameGoesOn) {
    testing::LogCapture log;
    window->throws = true;
    Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "immediate GUI: drawer broke"));
    window->throws = false;
    Step();
    EXPECT_EQ(gui.WindowRects().size(), 1u);
}

TEST_F(ImmediateGuiTest, AWindowLeftOpenIsClosedWithAnError) {
    testing::LogCapture log;
    window->leavesOpen = true;
    Step();
    EXPECT_TRUE(log.Contains(LogType::Error, "A GUI drawer left a window open; it is closed"));
    window->leavesOpen = false;
    Step();
    EXPECT_EQ(gui.WindowRects().size(), 1u);
}

TEST_F(ImmediateGuiTest, GuiCallsOutsideTheGuiStepThrow) {
    float x = 0.f;
    float y = 0.f;
    EXPECT_THROW(Gui::BeginWindow(1, "Late", x, y, 10.f, 10.f, 20.f, 1.f), std::logic_error);
    EXPECT_THROW(Gui::Label("late", Color::White()), std::logic_error);
    EXPECT_THROW(Gui::OverlayLine({0.f, 0.f}, {1.f, 1.f}, Color::White()), std::logic_error);
}

TEST_F(ImmediateGuiTest, ADestroyedDrawerIsNotCalled) {
    Object::Destroy(&window->GetGameObject());
    Step(2);
    EXPECT_TRUE(gui.WindowRects().empty());
}

}  // namespace
}  // namespace engine
