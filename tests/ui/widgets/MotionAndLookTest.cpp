// The widgets that animate or decorate: the breathing scale, the emoji, the reset button.

#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "src/data/ArtInstaller.h"
#include "src/ui/widgets/BreathAnimationUI.h"
#include "src/ui/widgets/EmojiSetter.h"
#include "src/ui/widgets/ResetButton.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/widgets/WidgetFixture.h"

namespace ui_test {
namespace {

using ::testing::AnyOf;

class Widgets : public WidgetFixture {};

TEST_F(Widgets, BreathingLoopsOverTheCurveWithAFlatDepth) {
    engine::RectTransform& rect = AddElement("Hint");
    auto& breath = rect.GetGameObject().AddComponent<BreathAnimationUI>();
    // The curve rises from scale 1 at 0 s to scale 2 at 1 s, so the expected scale is 1 plus the
    // time.
    breath.SetCurve(engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 2.f));

    // 30 frames of 1/60 s make 0.5 s, and one more frame is needed before the scale shows it: 1 +
    // 0.5 = 1.5. The tolerance of 0.02 is a little more than one frame's change of 1/60.
    Step(31);  // scale read at 0.5 s
    EXPECT_NEAR(rect.GetTransform().LocalScale().x, 1.5f, 0.02f);
    EXPECT_EQ(rect.GetTransform().LocalScale().z, 0.f);

    Step(30);  // the loop reached 1 s and restarted
    EXPECT_LT(breath.CurrentTime(), 0.05f);
    // One more frame carries the restarted time into the scale, which falls back to the curve's
    // start near 1 instead of staying at its end, 2.
    Step();
    EXPECT_NEAR(rect.GetTransform().LocalScale().x, 1.f, 0.02f);
}

TEST_F(Widgets, EmojiComeFromTheArtInstallersLists) {
    engine::RectTransform& happyRect = AddElement("Happy");
    auto& happy = happyRect.GetGameObject().AddComponent<engine::Image>();
    happyRect.GetGameObject().AddComponent<EmojiSetter>();
    engine::RectTransform& sadRect = AddElement("Sad");
    auto& sad = sadRect.GetGameObject().AddComponent<engine::Image>();
    // The setter is positive unless told otherwise, and it has to be told before the Step in which
    // it picks.
    sadRect.GetGameObject().AddComponent<EmojiSetter>().SetIsPositive(false);
    Step();

    // The checks below dereference both sprites, so the test must stop here if one is missing.
    ASSERT_TRUE(happy.Sprite() && sad.Sprite());
    EXPECT_THAT(happy.Sprite()->textureName, AnyOf("emoji_happy", "emoji_love", "emoji_star"));
    EXPECT_THAT(sad.Sprite()->textureName, AnyOf("emoji_sad", "emoji_angry"));
}

TEST_F(Widgets, AnEmptyEmojiListIsReportedAndTheImageKept) {
    // The list is emptied before the Step, since the setter picks from it when it starts.
    game->artInstaller.NegativeEmoji.clear();
    engine::RectTransform& rect = AddElement("Sad");
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    rect.GetGameObject().AddComponent<EmojiSetter>().SetIsPositive(false);
    engine::testing::LogCapture log;
    Step();

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NegativeEmoji list is empty"));
    // The image never had a sprite, so being kept means that it still has none.
    EXPECT_FALSE(image.Sprite());
}

// A screen's builder prepares the setter from its art; the start picks from that list and
// asks the game for nothing, unless the list was switched after preparing.
TEST_F(Widgets, APreparedEmojiSetterPicksFromTheListItWasHanded) {
    // These names are not among those the game's own lists give, so a sprite's name shows where it
    // was picked. With one entry per list the pick is certain.
    ArtInstaller handed;
    handed.PositiveEmoji = {"handed_happy"};
    handed.NegativeEmoji = {"handed_sad"};
    engine::RectTransform& keptRect = AddElement("Kept");
    // The size comes back below as the sprite's pixelSize: the sprite is made to fit the element
    // it is shown in.
    keptRect.SetSizeDelta({120.f, 90.f});
    auto& kept = keptRect.GetGameObject().AddComponent<engine::Image>();
    keptRect.GetGameObject().AddComponent<EmojiSetter>().Prepare(handed);
    engine::RectTransform& switchedRect = AddElement("Switched");
    auto& switched = switchedRect.GetGameObject().AddComponent<engine::Image>();
    auto& switchedSetter = switchedRect.GetGameObject().AddComponent<EmojiSetter>();
    switchedSetter.Prepare(handed);
    // Switching after Prepare makes the prepared choice unfit, so this setter falls back to the
    // game's list and shows one of its sad emoji, not "handed_sad".
    switchedSetter.SetIsPositive(false);
    Step();

    ASSERT_TRUE(kept.Sprite() && switched.Sprite());
    EXPECT_EQ(kept.Sprite()->name, "handed_happy");
    EXPECT_EQ(kept.Sprite()->textureName, "handed_happy");
    EXPECT_EQ(kept.Sprite()->pixelSize, engine::Vector2(120.f, 90.f));
    EXPECT_THAT(switched.Sprite()->textureName, AnyOf("emoji_sad", "emoji_angry"));
}

TEST_F(Widgets, ResetLoadsTheLevelScene) {
    int loads = 0;
    // A counter takes the place of the scene's builder, so no real level is needed, and a count of
    // exactly 1 also rules out a second load.
    world.RegisterScene(0, "Level", [&loads] { ++loads; });
    AddElement("Reset").GetGameObject().AddComponent<ResetButton>().OnClick();
    Step();
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace ui_test
