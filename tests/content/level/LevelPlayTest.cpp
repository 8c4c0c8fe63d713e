// One level of the shipped scene played by a scripted finger, from the tap on the start area
// to the next level's character, checking what a player and the level's callers observe.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/TextLabel.h"
#include "src/effects/LightController.h"
#include "src/game/GameManager.h"
#include "src/sculpting/AnswerPrecent.h"
#include "src/sculpting/ExampleBlendShapeController.h"
#include "src/staging/PreviewMaker.h"
#include "tests/content/level/LevelSceneFixture.h"

namespace level_test {
namespace {

constexpr std::array<int, 5> kZoneParts = {0, 1, 3, 5, 7};
constexpr int kWinShape = 16;
constexpr int kSmileShape = 17;  // the face animator's shapes, counted back from the end
constexpr int kBlinkShape = 20;

bool IsPairHead(int part) {
    return part == 1 || part == 3 || part == 5;
}

// The render passes into `target`, oldest first, by frame.
std::vector<int64_t> PassesInto(const engine::NullRenderBackend& backend,
                                const engine::RenderTexture* target) {
    std::vector<int64_t> frames;
    for (const engine::RenderCall& call : backend.Calls()) {
        if (call.target == target) {
            frames.push_back(call.frame);
        }
    }
    return frames;
}

class LevelPlay : public LevelSceneFixture {
protected:
    struct SliderEvent {
        float match;
        int part;
    };

    void SetUp() override {
        EventManager::OnSliderValueChange().Add(
            engine::CallbackList<float, engine::Color>::Callback::Owned(
                *Rig().controller, [this](float match, engine::Color) {
                    sliderEvents.push_back({match, Controller().CurrentIndexShape()});
                }));
        EventManager::OnFinalMoveCam().Subscribe(
            GlobalEvent<>::Callback::Owned(*Rig().controller, [this] { ++finalMoves; }));
        onFrame = [this] {
            if (LevelManager::Instance()->Character()) {
                maxSmile = std::max(maxSmile, Face().GetBlendShapeWeight(kSmileShape));
                maxBlink = std::max(maxBlink, Face().GetBlendShapeWeight(kBlinkShape));
            }
        };
    }

    std::vector<SliderEvent> sliderEvents;
    int finalMoves = 0;
    float maxSmile = 0.f;
    float maxBlink = 0.f;
};

TEST_F(LevelPlay, PlaysTheFirstLevelToItsEndAndContinuesToTheNext) {
    const LevelSO& level = LevelManager::Instance()->Levels().at(0);
    ASSERT_EQ(Face().BlendShapeWeights().size(), 22u);
    const PreviewMaker& previewMaker = *Controller().PreviewMaker();
    const engine::Light& light = *engine::FindObjectOfType<engine::Light>();

    // The reference face shows every part's target, rendered once into its texture.
    for (size_t part = 0; part < level.BlendShapes().size(); ++part) {
        const ConfigureBlendShape& entry = level.BlendShapes()[part];
        const auto& reference = *Rig().referenceFace->SkinnedMesh();
        EXPECT_FLOAT_EQ(reference.GetBlendShapeWeight(static_cast<int>(2 * part)), entry.width);
        EXPECT_FLOAT_EQ(reference.GetBlendShapeWeight(static_cast<int>(2 * part + 1)),
                        entry.height);
    }
    EXPECT_FALSE(PassesInto(*backend, Rig().referenceTexture.get()).empty());

    StartLevel();
    EXPECT_EQ(Controller().CurrentIndexShape(), 0);
    EXPECT_FALSE(PassesInto(*backend, previewMaker.RenderTextures()[0].get()).empty());
    EXPECT_TRUE(PassesInto(*backend, previewMaker.RenderTextures()[1].get()).empty());
    EXPECT_TRUE(Rig().faceLines[0]->ActiveSelf());

    for (int part : kZoneParts) {
        SCOPED_TRACE(part);
        const size_t firstEvent = sliderEvents.size();
        SculptPart(part);
        StepSeconds(1.f);  // the finished part eases onto its target

        // Each active frame told the slider; the part finished on the first match of 90.
        ASSERT_GT(sliderEvents.size(), firstEvent);
        std::vector<float> matches;
        for (size_t i = firstEvent; i < sliderEvents.size(); ++i) {
            if (sliderEvents[i].part == part) {
                matches.push_back(sliderEvents[i].match);
            }
        }
        ASSERT_FALSE(matches.empty());
        const auto finished =
            std::find_if(matches.begin(), matches.end(), [](float match) { return match >= 90.f; });
        ASSERT_NE(finished, matches.end());
        if (part != kZoneParts.back()) {  // the last one goes on to the win instead
            EXPECT_EQ(matches.back(), 100.f) << "the finished part's slider goes full";
        }
        EXPECT_TRUE(std::all_of(matches.begin(), finished, [](float m) { return m < 90.f; }));

        // Exactly on the selected part's targets, the twin of a pair too.
        const BlendShape& selected = Controller().CurrentBlendShapes()[static_cast<size_t>(part)];
        EXPECT_TRUE(selected.IsTransformingCompleted());
        for (int shown : IsPairHead(part) ? std::vector{part, part + 1} : std::vector{part}) {
            EXPECT_EQ(Face().GetBlendShapeWeight(2 * shown), selected.EndWidthValue());
            EXPECT_EQ(Face().GetBlendShapeWeight(2 * shown + 1), selected.EndHeightValue());
        }
        // The outline copies keep the face's pose.
        EXPECT_EQ(Rig().faceOutline->GetBlendShapeWeight(2 * part), selected.EndWidthValue());
    }
    EXPECT_EQ(Controller().CompletedBlendShapes(), 8);
    EXPECT_GT(maxSmile, 0.f) << "the face smiles as a part comes close";
    EXPECT_GT(maxBlink, 0.f) << "the face blinks while the player works";

    // The win sequence: the expression, the final camera move, the light's second preset.
    ASSERT_TRUE(StepUntil([this] { return finalMoves == 1; }, 2.f));
    EXPECT_EQ(Face().GetBlendShapeWeight(kWinShape), 100.f);
    EXPECT_FALSE(Rig().zones[0]->GetGameObject().ActiveSelf());

    // The end: preview 1, the average match to the level manager, the win screen.
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->Status().win; }, 5.f));
    EXPECT_EQ(GameManager::Instance()->Status().percent, 100.f);
    ASSERT_FALSE(PassesInto(*backend, previewMaker.RenderTextures()[1].get()).empty());
    EXPECT_LT(PassesInto(*backend, previewMaker.RenderTextures()[0].get()).front(),
              PassesInto(*backend, previewMaker.RenderTextures()[1].get()).front());
    const engine::GameObject* answer = engine::GameObject::Find("AnswerPrecent");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetComponent<engine::TextLabel>()->Text(), "Match 100%");

    // Two frames later the counters advance, in the store too.
    EXPECT_EQ(world.GetPrefs().GetInt("CurrentLevel"), 0);
    Step();
    EXPECT_EQ(world.GetPrefs().GetInt("Level"), 0);
    Step();
    EXPECT_EQ(world.GetPrefs().GetInt("CurrentLevel"), 1);
    EXPECT_EQ(world.GetPrefs().GetInt("Level"), 1);

    StepSeconds(1.f);  // the light's last tween
    EXPECT_EQ(LightController::Instance()->CurrentState(), 2);
    EXPECT_EQ(light.Color(), (engine::Color{1.f, 0.86f, 0.7f, 1.f}));
    EXPECT_FLOAT_EQ(light.Intensity(), 1.3f);
    EXPECT_EQ(finalMoves, 1);

    // The reward, then continue: the scene loads again with the second level's character.
    TapButton("DoubleButton");
    StepSeconds(2.f);
    TapButton("ContinueButton");
    const LevelSO& next = LevelManager::Instance()->Levels().at(1);
    ASSERT_TRUE(LevelManager::Instance()->Character());
    for (size_t part = 0; part < next.BlendShapes().size(); ++part) {
        EXPECT_EQ(Controller().CurrentBlendShapes()[part].EndWidthValue(),
                  next.BlendShapes()[part].width);
    }
    EXPECT_FALSE(Controller().IsActive()) << "waits for the start screen's tap";
    EXPECT_EQ(log.Faults(), "");
}

// A press on the win panel in the very frame after the win reloads the scene before the
// two-frame advance; the next scene still shows the next level, and the level after it
// follows on by one.
TEST_F(LevelPlay, ALeaveAtOnceAfterTheWinPlaysTheNextLevel) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(LevelManager::Instance()->PlayedLevel());
        const int played = LevelManager::Instance()->PlayedLevel();
        StartLevel();
        StepSeconds(2.f);  // the done button shows
        TapButton("DoneButton");
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->Status().win; }, 6.f));
        const engine::Vector2 at = engine::GameObject::Find("NoThanksButton")
                                       ->GetComponent<engine::RectTransform>()
                                       ->ScreenRect()
                                       .Center();
        world.GetInput().PointerDown(at);
        world.GetInput().PointerUp(at);
        Step();  // the click loads the scene at the end of this frame
        EXPECT_EQ(LevelManager::Instance()->PlayedLevel(), played + 1);
        Step(3);
        EXPECT_EQ(world.GetPrefs().GetInt("CurrentLevel"), played + 1);
        EXPECT_EQ(world.GetPrefs().GetInt("Level"), played + 1);
    }
    EXPECT_EQ(log.Faults(), "");
}

}  // namespace
}  // namespace level_test
