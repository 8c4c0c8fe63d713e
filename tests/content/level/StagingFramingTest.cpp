// The staging's camera flights as the player sees them on screens of several shapes: the
// whole face stays on screen in every frame of the flight in (from the tap until the camera
// has settled over the face) and of the flight out (from the done press until the level ends).

#include <gmock/gmock.h>

#include <string>

#include "src/game/GameManager.h"
#include "tests/content/level/LevelSceneFixture.h"

namespace level_test {
namespace {

struct Screen {
    const char* name;
    int width;
    int height;
};

constexpr float kFlightIn = 2.05f;   // the controller's start at 1.4 s, the camera's turn ends
constexpr float kLevelEndCap = 4.f;  // done press to the end of the level, generously

class StagingFraming : public ::testing::TestWithParam<Screen>, public LevelScenePlayer {
protected:
    void SetUp() override {
        world.GetInput().SetScreen(GetParam().width, GetParam().height, 0.f);
        Step();
    }

    // Adds a failure naming `phase` and the frame when the face is not wholly on screen; only
    // the first such frame, the ones after it say nothing new.
    void ExpectFaceOnScreen(const char* phase) {
        if (HasFailure()) {
            return;
        }
        bool inFront = false;
        const engine::Rect box = FaceOnScreen(inFront);
        const bool inside = inFront && box.x >= 0.f && box.y >= 0.f &&
                            box.x + box.width <= static_cast<float>(GetParam().width) &&
                            box.y + box.height <= static_cast<float>(GetParam().height);
        EXPECT_TRUE(inside) << phase << ", frame " << engine::Time::FrameCount() << ": face at ("
                            << box.x << ", " << box.y << ") size " << box.width << " x "
                            << box.height << (inFront ? "" : ", partly behind the camera");
    }
};

TEST_P(StagingFraming, TheWholeFaceStaysOnScreenThroughBothFlights) {
    ExpectFaceOnScreen("start screen");
    onFrame = [this] { ExpectFaceOnScreen("flight in"); };
    Tap(kOpenArea);
    StepSeconds(kFlightIn);
    ASSERT_TRUE(Controller().IsActive());

    onFrame = [this] { ExpectFaceOnScreen("flight out"); };
    TapButton("DoneButton");
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->Status().win; }, kLevelEndCap))
        << "the level did not end";
    onFrame = nullptr;
    ExpectFaceOnScreen("win screen");
}

INSTANTIATE_TEST_SUITE_P(Screens, StagingFraming,
                         ::testing::Values(Screen{"Portrait9x16", 720, 1280},
                                           Screen{"Portrait9x21", 720, 1680},
                                           Screen{"Tablet3x4", 960, 1280},
                                           Screen{"Landscape16x9", 1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

}  // namespace
}  // namespace level_test
