// The showcase's tour in-process at the frame paces a window can have: every checkpoint passes
// whether frames come at 60 per second, at the window host's longest step or unevenly, and on
// a small screen, where the scene's things lie closer together in pixels.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/facesculpt/showcase_tour/ShowcaseTour.h"
#include "content/level/LevelScene.h"
#include "content/showcase/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "tests/support/CaseName.h"

namespace {

struct Pace {
    const char* name;
    std::vector<float> steps;  // the frames' lengths in seconds, repeated
    int width = 720;
    int height = 1280;
};

class ShowcaseTourPace : public ::testing::TestWithParam<Pace> {
protected:
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot()).string();
        return options;
    }

    engine::World world{Options()};
};

TEST_P(ShowcaseTourPace, EveryCheckpointPasses) {
    ShowcaseScene::Register(world, LevelScene::DefaultAssetsRoot());
    world.GetInput().SetScreen(GetParam().width, GetParam().height, 0.f);
    world.LoadScene(ShowcaseScene::BuildIndex);
    std::ostringstream out;
    app::ShowcaseTour tour(world, out);
    const std::vector<float>& steps = GetParam().steps;
    size_t frame = 0;
    for (; tour.Act() && frame < 20000; ++frame) {
        world.Step(steps[frame % steps.size()]);
    }
    EXPECT_LT(frame, 20000u) << "the tour never ended";
    EXPECT_TRUE(tour.AllOk()) << out.str();
    EXPECT_EQ(out.str().find("\"ok\":false"), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Frames, ShowcaseTourPace,
                         ::testing::Values(Pace{"60 per second", {1.f / 60.f}},
                                           Pace{"10 per second", {0.1f}},
                                           Pace{"uneven", {1.f / 60.f, 0.1f, 0.05f, 1.f / 30.f}},
                                           Pace{"small screen", {1.f / 60.f}, 360, 640}),
                         [](const auto& paramInfo) {
                             return CaseName::Words(paramInfo.param.name);
                         });

}  // namespace
