// A clipped list in a scroll view: only the rows in view are drawn, in order, while the view
// scrolls over the whole list.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

class ListWindow : public Component {
public:
    int count = 1000;
    float rowHeight = 20.f;
    Vector2 scroll{0.f, 0.f};
    std::vector<int> drawn;  // rows drawn in the last frame
    ScrollViewMetrics metrics;

protected:
    void OnEnable() override {
        ImmediateGui::OnGui().Add(Delegate<void()>::Bind<&ListWindow::Draw>(this));
    }
    void OnDisable() override {
        ImmediateGui::OnGui().Remove(Delegate<void()>::Bind<&ListWindow::Draw>(this));
    }

private:
    void Draw() {
        drawn.clear();
        float x = 0.f;
        float y = 0.f;
        Gui::BeginWindow(3, "List", x, y, 300.f, 250.f, 20.f, 1.f);
        Gui::BeginScrollView(scroll, 0.f);
        Gui::ClippedRows(count, rowHeight, [this](int row) {
            drawn.push_back(row);
            Gui::Text("row");
        });
        metrics = Gui::EndScrollView(scroll);
        Gui::EndWindow();
    }
};

class ClippedRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.GetInput().SetScreen(kWidth, kHeight, 0.f);
        world.SetRenderCallback([this] { gui.Frame(kWidth, kHeight); });
        list = &GameObject::Create("List").AddComponent<ListWindow>();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }
    // The drawn rows run from `first` one by one, as many as fit in the view.
    void ExpectConsecutiveFrom(int first) const {
        ASSERT_FALSE(list->drawn.empty());
        EXPECT_EQ(list->drawn.front(), first);
        for (size_t i = 1; i < list->drawn.size(); ++i) {
            EXPECT_EQ(list->drawn[i], list->drawn[i - 1] + 1);
        }
        EXPECT_LE(list->drawn.size(), 20u);  // a 250-pixel window holds about 11
    }

    World world;
    ImmediateGui& gui = world.Service<ImmediateGui>();
    ListWindow* list = nullptr;
};

TEST_F(ClippedRowsTest, OnlyTheRowsInViewAreDrawnOverTheWholeListsHeight) {
    Step(2);
    ExpectConsecutiveFrom(0);
    const float spacing = 4.f;  // the style's item spacing below the last row is not content
    EXPECT_NEAR(list->metrics.contentHeight, 1000.f * 20.f - spacing, 1.f);

    list->scroll = {0.f, 1e9f};  // to the end
    Step(3);
    ASSERT_FALSE(list->drawn.empty());
    EXPECT_EQ(list->drawn.back(), 999);
    ExpectConsecutiveFrom(list->drawn.front());

    list->scroll = {0.f, 500.f * 20.f};
    Step(3);
    EXPECT_NEAR(list->drawn.front(), 500, 1);
}

TEST_F(ClippedRowsTest, AnEmptyListDrawsNothingAndARowNeedsAHeight) {
    list->count = 0;
    Step(2);
    EXPECT_TRUE(list->drawn.empty());
    EXPECT_LT(list->metrics.contentHeight, 1.f);

    testing::LogCapture log;
    list->count = 10;
    list->rowHeight = 0.f;
    Step(1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "positive row height, not 0"));
}

}  // namespace
}  // namespace engine
