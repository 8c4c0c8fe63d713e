// The level's canvas on screens of every shape: the reference resolution (720 x 1280) always
// fits inside, the canvas growing along the screen's longer side, also after a resize.

#include "engine/ui/Canvas.h"
#include "tests/content/level/LevelSceneFixture.h"

namespace level_test {
namespace {

struct FitCase {
    const char* name;
    int width;
    int height;
    float scale;  // pixels per canvas unit
};

class ScreenFitOnScreens : public ::testing::TestWithParam<FitCase>, public LevelScenePlayer {};

TEST_P(ScreenFitOnScreens, TheReferenceResolutionFitsInsideTheScreen) {
    world.GetInput().SetScreen(GetParam().width, GetParam().height, 0.f);
    Step();
    const engine::Canvas& canvas = *engine::FindObjectOfType<engine::Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), GetParam().scale);
    const engine::Vector2 units = canvas.ScreenToCanvas(canvas.PixelSize());
    EXPECT_GE(units.x, 720.f - 0.01f);
    EXPECT_GE(units.y, 1280.f - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitOnScreens,
                         ::testing::Values(FitCase{"Reference", 720, 1280, 1.f},
                                           FitCase{"LargerPhone", 1080, 1920, 1.5f},
                                           FitCase{"TallPhone", 720, 1680, 1.f},
                                           FitCase{"Tablet", 960, 1280, 1.f},
                                           FitCase{"ShortWindow", 720, 1000, 1000.f / 1280.f},
                                           FitCase{"Landscape", 1280, 720, 720.f / 1280.f}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace level_test
