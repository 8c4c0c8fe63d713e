/*
 * Checks an animator that records triggers and bools and turns bones to fixed poses. Names and
 * their hashes address the same entry, so the tests mix both forms. Setting a trigger marks it as
 * set, counts it, adds it to a bounded history and applies the pose bound to it, if there is one.
 * Resetting it clears only the mark.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // The world must be declared before the animator: members are initialized in order, and the
    // animator's object is created in this world.
    World world;
    Animator& animator = GameObject::Create("Body").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggersByNameOrHashAreTheSameAndAreRecorded) {
    const int lay = Animator::StringToHash("Lay");
    EXPECT_EQ(lay, Animator::StringToHash("Lay"));
    EXPECT_NE(lay, Animator::StringToHash("lay"));
    // The constant is larger than the biggest int, so the cast wraps it to a negative number;
    // hashes may thus be negative.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));  // FNV-1a offset

    // Zero stands for no trigger so far.
    EXPECT_EQ(animator.LastTrigger(), 0);
    animator.SetTrigger("StartLay");
    animator.SetTrigger(lay);
    animator.SetTrigger("Lay");
    EXPECT_EQ(animator.TriggerCount("Lay"), 2);
    EXPECT_EQ(animator.TriggerCount(Animator::StringToHash("StartLay")), 1);
    EXPECT_EQ(animator.TriggerCount("Sit"), 0);
    EXPECT_EQ(animator.TriggerHistory(),
              (std::vector<int>{Animator::StringToHash("StartLay"), lay, lay}));
    EXPECT_EQ(animator.LastTrigger(), lay);

    EXPECT_TRUE(animator.IsTriggerSet(lay));
    animator.ResetTrigger("Lay");
    animator.ResetTrigger("NeverSet");  // harmless
    EXPECT_FALSE(animator.IsTriggerSet(lay));
    EXPECT_EQ(animator.TriggerCount(lay), 2);  // the record stays
}

// Sit, then kHistoryLength times Lay, then Sit makes two triggers more than the window holds. The
// oldest two, the first Sit and one Lay, drop out, so the history starts with Lay while the count
// of Sit is still 2.
TEST_F(AnimatorTest, TheHistoryKeepsTheLatestTriggersAndTheCountsKeepEveryOne) {
    const int sit = Animator::StringToHash("Sit");
    const int lay = Animator::StringToHash("Lay");
    animator.SetTrigger(sit);
    for (size_t i = 0; i < Animator::kHistoryLength; ++i) {
        animator.SetTrigger(lay);
    }
    animator.SetTrigger(sit);
    const std::vector<int>& history = animator.TriggerHistory();
    ASSERT_EQ(history.size(), Animator::kHistoryLength);
    EXPECT_EQ(history.front(), lay);  // the first Sit has left the window
    EXPECT_EQ(animator.LastTrigger(), sit);
    EXPECT_EQ(animator.TriggerCount(sit), 2);
    EXPECT_EQ(animator.TriggerCount(lay), static_cast<int>(Animator::kHistoryLength));
}

TEST_F(AnimatorTest, BoolsStartFalseAndKeepTheLastValue) {
    // A bool that was never set reads as false, so callers need not declare it first.
    EXPECT_FALSE(animator.GetBool("Walk"));
    animator.SetBool("Walk", true);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Walk")));
    animator.SetBool(Animator::StringToHash("Walk"), false);
    EXPECT_FALSE(animator.GetBool("Walk"));
}

TEST_F(AnimatorTest, APoseBoundToATriggerTurnsItsBonesWhenTheTriggerIsSet) {
    Transform& spine = GameObject::Create("Spine", &animator.GetTransform()).GetTransform();
    Transform& knee = GameObject::Create("Knee", &spine).GetTransform();
    knee.GetGameObject().SetActive(false);  // inactive bones are found too
    // Knee is a grandchild of the animator and is given by its bare name, so bones are searched
    // through the whole hierarchy and not only among direct children.
    animator.AddPose({"Sitting", {{"", {0, 180, 0}}, {"Knee", {90, 0, 0}}}});
    // No object is called Tail: the pose must still turn Spine and report the missing bone, not
    // give up as a whole.
    animator.AddPose({"Lying", {{"Spine", {-90, 0, 0}}, {"Tail", {10, 0, 0}}}});
    animator.BindPoseToTrigger("Sit", "Sitting");
    animator.BindPoseToTrigger("Lay", "Lying");

    animator.SetTrigger("Sit");
    EXPECT_LT(Quat::Angle(animator.GetTransform().LocalRotation(), Quat::Euler({0, 180, 0})),
              0.01f);
    EXPECT_LT(Quat::Angle(knee.LocalRotation(), Quat::Euler({90, 0, 0})), 0.01f);

    testing::LogCapture log;
    animator.SetTrigger("Lay");
    EXPECT_LT(Quat::Angle(spine.LocalRotation(), Quat::Euler({-90, 0, 0})), 0.01f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Animator pose 'Lying': no bone 'Tail' under 'Body'"));
    // An unknown pose name is logged as an error and does not end the test with an exception.
    animator.ApplyPose("Standing");
    EXPECT_TRUE(log.Contains(LogType::Error, "no pose 'Standing'"));
}

}  // namespace
}  // namespace engine
