/*
 * Checks tweens that move an element's anchored position, along x alone or along both axes, by
 * stepping 1/60 s frames.
 */
#include "engine/ui/UiTween.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class AnchorTween : public testing::UiFixture {
protected:
    RectTransform& flare =
        MakeRect("Flare", MakeCanvas(), {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 50}, {-100, 40}});
};

TEST_F(AnchorTween, MovesTheHorizontalPositionOnly) {
    int completed = 0;
    UiTween::AnchorPosX(flare, 500.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Step(15);
    // 15 frames are half of the 0.5 s: -100 + 0.5 x 600 = 200.
    EXPECT_NEAR(flare.AnchoredPosition().x, 200.f, 1e-3f);
    flare.SetAnchoredPosition({flare.AnchoredPosition().x, 10.f});  // others may move y meanwhile
    Step(20);
    EXPECT_EQ(flare.AnchoredPosition(), Vector2(500, 10));
    EXPECT_EQ(completed, 1);
}

TEST_F(AnchorTween, MovesBothAxesAndEndsQuietlyWithItsElement) {
    UiTween::AnchorPos(flare, {0, 0}, 1.f);
    // One frame beyond the full second, in case the summed float steps fall just short of it.
    Step(61);
    EXPECT_EQ(flare.AnchoredPosition(), Vector2(0, 0));

    TweenHandle handle = UiTween::AnchorPos(flare, {300, 300}, 1.f);
    // The tween is still running here and has to stop without its target.
    Object::Destroy(&flare.GetGameObject());
    Step(2);
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace
}  // namespace engine
