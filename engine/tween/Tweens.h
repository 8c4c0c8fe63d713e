#pragma once
// Tweens: a value moved from its current state to an end value over a duration, stepped once
// per frame after the timers. A tween reads its start value on its first step, lands exactly
// on the end value, then calls its completion callback once. A tween whose target object is
// destroyed ends quietly (no callback).
//
//   Tween::Move(transform, {0, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
struct TweenEntry;

// Weak handle to a tween; every call on an ended tween does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetAutoKill(bool autoKill);  // off: stays after completing, for Restart
    TweenHandle& OnComplete(std::function<void()> callback);
    void Restart();           // back to the start value, playing from the beginning
    void Kill();              // ends now, without the completion callback
    bool IsActive() const;    // not killed
    bool IsComplete() const;  // reached its end value

private:
    friend class Tweens;
    explicit TweenHandle(uint64_t id) : id_(id) {}
    TweenEntry* Entry() const;  // nullptr once the tween ended or its world is gone
    uint64_t id_ = 0;
};

class Tweens {
public:
    Tweens();
    ~Tweens();

    // Applies the eased progress k (0..1) to the target; `begin` is true on the first step,
    // where the tween reads its start value.
    using Apply = std::function<void(float k, bool begin)>;

    TweenHandle Add(ObjectId target, float duration, Apply apply);
    void Tick(float deltaTime);
    void Clear();
    size_t ActiveCount() const;

private:
    friend class TweenHandle;
    TweenEntry* FindEntry(uint64_t id) const;

    std::vector<std::unique_ptr<TweenEntry>> entries_;  // stable addresses across callbacks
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
    static TweenHandle Float(const Object& owner, std::function<float()> get,
                             std::function<void(float)> set, float to, float duration);
    static TweenHandle Vector2(const Object& owner, std::function<glm::vec2()> get,
                               std::function<void(glm::vec2)> set, glm::vec2 to, float duration);
    static TweenHandle Vector3(const Object& owner, std::function<glm::vec3()> get,
                               std::function<void(glm::vec3)> set, glm::vec3 to, float duration);
    static TweenHandle ColorTo(const Object& owner, std::function<engine::Color()> get,
                               std::function<void(engine::Color)> set, engine::Color to,
                               float duration);
};

}  // namespace engine
