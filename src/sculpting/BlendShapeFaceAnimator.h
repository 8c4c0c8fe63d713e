#pragma once
// Keeps the face alive while the player works: blinks at a fixed interval, glances left or
// right at random, and smiles or looks sad as the selected part's match rises or falls.
// Drives the last five blend shapes of the face mesh:
//   count-5 smile, count-4 eyes right, count-3 eyes left, count-2 blink, count-1 sad.
// Its timers and weight streams end when its object is disabled.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/timers/Timers.h"

namespace engine {
class SkinnedMeshRenderer;
}

class BlendShapeFaceAnimator : public engine::Component {
public:
    static constexpr float WeightTolerance = 0.1f;  // a weight stream ends this close
    static constexpr float ReactionEase = 5.f;      // the reaction's lerp factor per second

    bool IsBlinkingStopped() const { return isBlinkingStopped_; }
    // Clears the stop and schedules the next blink, once eyes still opening are open.
    void StartBlinking();
    // Opens the eyes and keeps them open until StartBlinking.
    void StopBlinking();
    // Eases the smile or sad expression towards the match (0..100); called every drag frame.
    void ReactionOnWork(float percent);

    // ---- designer fields ------------------------------------------------------------------
    void SetSkinnedMesh(engine::Ref<engine::SkinnedMeshRenderer> mesh) { skinnedMesh_ = mesh; }
    void SetSpeedBlinking(float unitsPerSecond) { speedBlinking_ = unitsPerSecond; }
    void SetBlinkingDelay(float seconds) { blinkingDelay_ = seconds; }
    void SetEyesSpeedMoving(float unitsPerSecond) { eyesSpeedMoving_ = unitsPerSecond; }
    void SetEyesMovingDelay(float seconds) { eyesMovingDelay_ = seconds; }
    void SetPauseBeforeMovingEyesBack(float seconds) { pauseBeforeMovingEyesBack_ = seconds; }

    // The shapes driven, found before the first frame (-1 until then).
    int SmileReactionBlendShapeIndex() const { return smileReactionBlendShapeIndex_; }
    int SadReactionBlendShapeIndex() const { return sadReactionBlendShapeIndex_; }
    int RightSideEyesMovingBlendShapeIndex() const { return rightSideEyesMovingBlendShapeIndex_; }
    int LeftSideEyesMovingBlendShapeIndex() const { return leftSideEyesMovingBlendShapeIndex_; }
    int BlinkingBlendShapeIndex() const { return blinkingBlendShapeIndex_; }

protected:
    void Start() override;

private:
    using Action = std::function<void()>;

    void InvokeBlinking();
    // std::out_of_range when the mesh has fewer than five blend shapes.
    void InitBlendShapesIndexes();
    void BlinkingBlendShapeTo(float value);
    void StartEyesMoving();
    void EyesMoving(int currentEyesMoveBlendShapeIndex);
    void EyesBlendShapeTo(int eyesMovingBlendShapeIndex, float value, Action callback);
    void Timer(float time, Action callback, engine::Disposable& handle);
    // Moves one shape towards `target` every frame; runs `onEnd` when it stops, as long as
    // this component still exists. Returns the stream, or nothing without a mesh.
    engine::Disposable WeightStream(int index, float target, float speed, Action onEnd);

    bool isBlinkingStopped_ = false;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh_;
    float speedBlinking_ = 200.f;
    float blinkingDelay_ = 4.f;
    float eyesSpeedMoving_ = 200.f;
    float eyesMovingDelay_ = 4.f;
    float pauseBeforeMovingEyesBack_ = 2.f;
    int smileReactionBlendShapeIndex_ = -1;
    int sadReactionBlendShapeIndex_ = -1;
    int rightSideEyesMovingBlendShapeIndex_ = -1;
    int leftSideEyesMovingBlendShapeIndex_ = -1;
    int blinkingBlendShapeIndex_ = -1;
    float previousPercent_ = 50.f;
    engine::Disposable blinking_;
};
