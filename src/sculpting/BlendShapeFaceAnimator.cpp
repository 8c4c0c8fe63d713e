/*
 * Runs two independent loops, one for blinks and one for glances, plus an eased reaction that the
 * caller drives. Each loop is a chain of callbacks: a timer fires, a per-frame stream moves one
 * shape's weight, and the end of that stream starts the next step. Start finds the shape indexes
 * first because both loops use them. The blink loop keeps its current timer or stream in one
 * handle, so a stop or restart can cancel it; the glance loop keeps none and runs until the object
 * is disabled.
 */
#include "src/sculpting/BlendShapeFaceAnimator.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/sculpting/FaceMesh.h"

namespace {
constexpr int AnimatorShapeCount = 5;
}

void BlendShapeFaceAnimator::Start() {
    InitBlendShapesIndexes();
    StartBlinking();
    StartEyesMoving();
}

void BlendShapeFaceAnimator::InitBlendShapesIndexes() {
    const engine::SkinnedMeshRenderer& mesh = *skinnedMesh_;
    const int count = FaceMesh::BlendShapeCount(mesh);
    // Checked first because the look-ups below count back from the end: with four shapes, find(5)
    // would ask for index -1.
    if (count < AnimatorShapeCount) {
        throw std::out_of_range("The face mesh of \"" + GetGameObject().Name() + "\" has " +
                                std::to_string(count) + " blend shapes; the face animator needs " +
                                std::to_string(AnimatorShapeCount));
    }
    // By name, so that a repeated name drives the first shape of that name.
    auto find = [&](int fromEnd) {
        return FaceMesh::IndexOf(mesh, FaceMesh::NameAt(mesh, count - fromEnd));
    };
    smileReactionBlendShapeIndex_ = find(5);
    rightSideEyesMovingBlendShapeIndex_ = find(4);
    leftSideEyesMovingBlendShapeIndex_ = find(3);
    blinkingBlendShapeIndex_ = find(2);
    sadReactionBlendShapeIndex_ = find(1);
}

void BlendShapeFaceAnimator::StartBlinking() {
    isBlinkingStopped_ = false;
    // Eyes still opening after a stop finish opening first; the open stream's end schedules
    // the next blink. Cancelling it would leave them half closed for the whole delay.
    if (skinnedMesh_ && blinkingBlendShapeIndex_ >= 0 &&
        std::fabs(skinnedMesh_->GetBlendShapeWeight(blinkingBlendShapeIndex_)) > WeightTolerance) {
        // The old step is cancelled first; otherwise two streams could write the same shape in one
        // frame.
        blinking_.Dispose();
        BlinkingBlendShapeTo(0.f);
        return;
    }
    InvokeBlinking();
}

void BlendShapeFaceAnimator::StopBlinking() {
    // Set before the opening stream starts: its end callback reads this flag and returns, which
    // breaks the loop until StartBlinking clears it.
    isBlinkingStopped_ = true;
    blinking_.Dispose();
    BlinkingBlendShapeTo(0.f);
}

void BlendShapeFaceAnimator::InvokeBlinking() {
    blinking_.Dispose();
    Timer(
        blinkingDelay_, [this] { BlinkingBlendShapeTo(100.f); }, blinking_);
}

void BlendShapeFaceAnimator::BlinkingBlendShapeTo(float value) {
    // The end callback picks the next step from the target just reached: after 100 it opens the
    // eyes again, after 0 it waits for the next blink.
    blinking_ = WeightStream(blinkingBlendShapeIndex_, value, speedBlinking_, [this, value] {
        if (isBlinkingStopped_) {
            return;
        }
        if (value == 0.f) {
            InvokeBlinking();  // the eyes are open again
        } else {
            BlinkingBlendShapeTo(0.f);
        }
    });
}

void BlendShapeFaceAnimator::StartEyesMoving() {
    // The handle is local and dropped, so the loop relies on the timer running on without it.
    engine::Disposable unkept;
    Timer(
        eyesMovingDelay_,
        [this] {
            const bool left = engine::GetRandom().Range(0, 2) == 1;
            EyesMoving(left ? leftSideEyesMovingBlendShapeIndex_
                            : rightSideEyesMovingBlendShapeIndex_);
        },
        unkept);
}

void BlendShapeFaceAnimator::EyesMoving(int currentEyesMoveBlendShapeIndex) {
    // The eyes move at least halfway, hold for the pause and return to 0; only then is the next
    // glance timed, so the glances of one chain do not overlap.
    const float target = engine::GetRandom().Range(50.f, 100.f);
    EyesBlendShapeTo(currentEyesMoveBlendShapeIndex, target,
                     [this, currentEyesMoveBlendShapeIndex] {
                         engine::Disposable unkept;
                         Timer(
                             pauseBeforeMovingEyesBack_,
                             [this, currentEyesMoveBlendShapeIndex] {
                                 EyesBlendShapeTo(currentEyesMoveBlendShapeIndex, 0.f,
                                                  [this] { StartEyesMoving(); });
                             },
                             unkept);
                     });
}

void BlendShapeFaceAnimator::EyesBlendShapeTo(int eyesMovingBlendShapeIndex, float value,
                                              Action callback) {
    WeightStream(eyesMovingBlendShapeIndex, value, eyesSpeedMoving_, std::move(callback));
}

void BlendShapeFaceAnimator::Timer(float time, Action callback, engine::Disposable& handle) {
    // Bound to this component: it never fires after the object is disabled or destroyed.
    handle = engine::Stream::Timer(time).TakeUntilDisable(*this).Subscribe([callback] {
        if (callback) {
            callback();
        }
    });
}

engine::Disposable BlendShapeFaceAnimator::WeightStream(int index, float target, float speed,
                                                        Action onEnd) {
    if (!skinnedMesh_) {
        return {};
    }
    struct State {
        engine::Ref<engine::SkinnedMeshRenderer> mesh;
        int index;
        float target;
        float weight;
    };
    // The end action also runs when the stream ends because the object went away, so it is
    // guarded by a handle to this component instead of a bare pointer.
    engine::Ref<BlendShapeFaceAnimator> self(this);
    // The state lives in the stream's own predicate, which takes each step before it lets
    // the frame's emission through.
    return engine::Stream::EveryUpdate()
        .TakeUntilDisable(*this)
        .TakeWhile(
            [state = State{skinnedMesh_, index, target, skinnedMesh_->GetBlendShapeWeight(index)},
             speed]() mutable {
                // Tests the weight left by the previous step, so the frame that reaches the target
                // still passes and the stream ends at the next check. A shape that starts within
                // 0.1 of its target ends at the first check with nothing written, and the end
                // callback still runs.
                if (!state.mesh || std::fabs(state.weight - state.target) <= WeightTolerance) {
                    return false;
                }
                engine::SkinnedMeshRenderer& mesh = *state.mesh;
                // The step scales with frame time: at 200 units per second, a 0.02 s frame moves
                // the weight by 4.
                const float weight =
                    engine::Mathf::MoveTowards(mesh.GetBlendShapeWeight(state.index), state.target,
                                               speed * engine::Time::DeltaTime());
                mesh.SetBlendShapeWeight(state.index, weight);
                state.weight = weight;
                return true;
            })
        .Subscribe([] {},
                   [self, onEnd = std::move(onEnd)] {
                       if (self && !self->IsDestroying() && onEnd) {
                           onEnd();
                       }
                   });
}

void BlendShapeFaceAnimator::ReactionOnWork(float percent) {
    // From 50, a match of 100 and a 0.02 s frame give a factor of 0.1, so the value becomes 55 and
    // the smile weight 5.
    previousPercent_ =
        engine::Mathf::Lerp(previousPercent_, percent, ReactionEase * engine::Time::DeltaTime());
    // The value 50 is neutral and the distance from it becomes the weight, so 30 gives a sad
    // weight of 20.
    if (previousPercent_ < 50.f) {
        skinnedMesh_->SetBlendShapeWeight(sadReactionBlendShapeIndex_,
                                          std::fabs(previousPercent_ - 50.f));
    } else {
        skinnedMesh_->SetBlendShapeWeight(smileReactionBlendShapeIndex_, previousPercent_ - 50.f);
    }
}
