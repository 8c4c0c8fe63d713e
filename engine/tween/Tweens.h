#pragma once
// Tweens: a value moved from its current state to an end value over a duration, stepped once
// per frame after the timers. A tween reads its start value on its first step, lands exactly
// on the end value, then calls its completion callback once. A tween whose target object is
// destroyed ends quietly (no callback); so does a tween whose step throws, after logging it
// with the owner's type. Tweens live in one handle pool, their callbacks in place
// (InlineFunction): once the pool has grown, starting a tween allocates nothing.
//
//   Tween::Move(transform, {0, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/HandlePool.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;

// A property's getter and setter, for the generic tweens.
template <class T>
using TweenGetter = InlineFunction<T(), 32>;
template <class T>
using TweenSetter = InlineFunction<void(T), 32>;

class TweenHandle;

class Tweens {
public:
    // Applies the eased progress k (0..1) to the target; `begin` is true on the first step,
    // where the tween reads its start value.
    using Apply = InlineFunction<void(float k, bool begin), 160>;

    TweenHandle Add(ObjectId target, float duration, Apply apply);
    void Tick(float deltaTime);
    void Clear();
    size_t ActiveCount() const;
    // Room for `count` tweens alive at once (the world reserves a default).
    void Reserve(size_t count) { entries_.Reserve(count); }

private:
    friend class TweenHandle;
    struct Entry {
        ObjectId target;
        float duration = 0.f;
        float delay = 0.f;
        float elapsed = 0.f;
        Ease ease = Ease::OutQuad;
        bool autoKill = true;
        bool begun = false;
        bool complete = false;
        bool killed = false;
        Apply apply;
        InlineFunction<void()> onComplete;
    };

    Entry* Find(PoolHandle handle);
    // Applies `k` with the liveness check and the exception guard of a step; false when the
    // tween ended instead (its target gone, or the step threw).
    static bool Step(Entry& tween, float k, bool begin);

    HandlePool<Entry> entries_;
};

// Weak handle to a tween; every call on an ended tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetAutoKill(bool autoKill);  // off: stays after completing, for Restart
    TweenHandle& OnComplete(InlineFunction<void()> callback);
    // Back to the start value, playing from the beginning; ends quietly instead when the
    // target is gone.
    void Restart();
    void Kill();              // ends now, without the completion callback
    bool IsActive() const;    // not killed
    bool IsComplete() const;  // reached its end value

private:
    friend class Tweens;
    explicit TweenHandle(PoolHandle handle) : handle_(handle) {}
    Tweens::Entry* Entry() const;  // nullptr once the tween ended or its world is gone
    PoolHandle handle_;
};

// Tweens on engine objects, made in the current world.
class Tween {
public:
    static TweenHandle Move(Transform& target, glm::vec3 to, float duration);
    static TweenHandle MoveY(Transform& target, float y, float duration);
    static TweenHandle LocalMove(Transform& target, glm::vec3 to, float duration);
    // To Euler angles, the shortest way round.
    static TweenHandle Rotate(Transform& target, glm::vec3 eulerDegrees, float duration);
    static TweenHandle LocalRotate(Transform& target, glm::vec3 eulerDegrees, float duration);
    static TweenHandle Scale(Transform& target, glm::vec3 to, float duration);

    // Generic forms for any property of `owner` (float, vec2, vec3, Color).
    static TweenHandle Float(const Object& owner, TweenGetter<float> get, TweenSetter<float> set,
                             float to, float duration);
    static TweenHandle Vector2(const Object& owner, TweenGetter<glm::vec2> get,
                               TweenSetter<glm::vec2> set, glm::vec2 to, float duration);
    static TweenHandle Vector3(const Object& owner, TweenGetter<glm::vec3> get,
                               TweenSetter<glm::vec3> set, glm::vec3 to, float duration);
    static TweenHandle ColorTo(const Object& owner, TweenGetter<engine::Color> get,
                               TweenSetter<engine::Color> set, engine::Color to, float duration);
};

}  // namespace engine
