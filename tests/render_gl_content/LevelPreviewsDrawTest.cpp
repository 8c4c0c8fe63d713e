// One level of the shipped scene, played by the built-in player with the GL backend: the
// previews it leaves (the distorted face at the start, the finished face at the end, the
// reference face) are three different pictures of a face.

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include "app/facesculpt/autoplay/Autoplay.h"
#include "content/character_template/CharacterRig.h"
#include "content/level/LevelScene.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/PreviewMaker.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

constexpr int kFrameCap = 6000;  // far above what one level takes
constexpr uint64_t kSeed = 5;
// Two previews differ clearly when this share of their pixels differ by more than
// kChannelTolerance in some channel.
constexpr double kClearShare = 0.02;
constexpr int kChannelTolerance = 12;

double ShareDiffering(const Pixels& a, const Pixels& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(a.At(x, y)[channel] - b.At(x, y)[channel]) > kChannelTolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (a.width * a.height);
}

size_t DistinctColors(const Pixels& image) {
    std::set<uint32_t> colors;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        colors.insert(uint32_t(image.rgba[i]) | uint32_t(image.rgba[i + 1]) << 8 |
                      uint32_t(image.rgba[i + 2]) << 16);
    }
    return colors.size();
}

class LevelPreviewsDraw : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFailure()) {
            return;
        }
        EventManager::Reset();
        WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot()).string();
        options.seed = kSeed;
        scene_.emplace(options);
        Graphics::InstallBackend<GlRenderBackend>();  // the scene's world draws through GL too
        scene_->GetInput().SetScreen(720, 1280, 0.f);
        RegisterLevelScene(*scene_, LevelScene::DefaultAssetsRoot());
        scene_->LoadScene(LevelScene::BuildIndex);
    }
    // The scene's GL resources go before the backend does.
    void TearDown() override {
        scene_.reset();
        EventManager::Reset();
        GlFixture::TearDown();
    }

    // Steps the scene with the built-in player until it reports the first level's end.
    bool PlayOneLevel() {
        std::ostringstream report;
        app::Autoplay player(*scene_, report, 1, kSeed);
        for (int frame = 0; frame < kFrameCap && report.str().empty(); ++frame) {
            player.Act();
            scene_->Step(1.f / 60.f);
        }
        return !report.str().empty();
    }

    static Pixels ReadWhole(const RenderTexture& texture) {
        return Read(&texture, texture.Width(), texture.Height());
    }

    std::optional<World> scene_;
};

TEST_F(LevelPreviewsDraw, TheStartTheEndAndTheReferenceAreThreeDifferentFaces) {
    ASSERT_TRUE(PlayOneLevel()) << "the level did not end";
    const CharacterRigParts& rig =
        LevelManager::Instance()->Character()->GetComponent<CharacterRig>()->Parts();
    const auto& textures = rig.controller->PreviewMaker()->RenderTextures();
    ASSERT_EQ(textures.size(), 2u);
    const Pixels start = ReadWhole(*textures[0]);
    const Pixels end = ReadWhole(*textures[1]);
    const Pixels reference = ReadWhole(*rig.referenceTexture);

    for (const auto& [name, image] :
         {std::pair{"start", &start}, std::pair{"end", &end}, std::pair{"reference", &reference}}) {
        // A face on the background has its skin, eyes, lips, hair and their shading.
        EXPECT_GT(DistinctColors(*image), 200u) << name << " looks blank";
    }
    EXPECT_GT(ShareDiffering(start, end), kClearShare) << "start and end";
    EXPECT_GT(ShareDiffering(start, reference), kClearShare) << "start and reference";
    EXPECT_GT(ShareDiffering(end, reference), kClearShare) << "end and reference";
}

}  // namespace
}  // namespace engine::testing
