#include "engine/tween/Tweens.h"

#include <algorithm>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}

Tweens* CurrentTweens() {
    return World::HasCurrent() ? &World::Current().GetTweens() : nullptr;
}

// Interpolates from the value read at the first step to `to`; lands on `to` exactly.
template <class T, class Lerp>
TweenHandle Make(const Object& owner, std::function<T()> get, std::function<void(T)> set, T to,
                 float duration, Lerp lerp) {
    auto apply = [get = std::move(get), set = std::move(set), to, from = T{}, lerp](
                     float k, bool begin) mutable {
        if (begin) {
            from = get();
        }
        set(k >= 1.f ? to : lerp(from, to, k));
    };
    return World::Current().GetTweens().Add(owner.Id(), duration, std::move(apply));
}

template <class T>
T Linear(T a, T b, float k) {
    return a + (b - a) * k;
}

glm::quat SlerpShortest(glm::quat a, glm::quat b, float k) {
    return Quat::Slerp(a, b, k);
}

}  // namespace

struct TweenEntry {
    uint64_t id;
    ObjectId target;
    float duration;
    float delay = 0.f;
    float elapsed = 0.f;
    Ease ease = Ease::OutQuad;
    bool autoKill = true;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    Tweens::Apply apply;
    std::function<void()> onComplete;
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenHandle Tweens::Add(ObjectId target, float duration, Apply apply) {
    auto entry = std::make_unique<TweenEntry>();
    entry->id = NextId();
    entry->target = target;
    entry->duration = std::max(0.f, duration);
    entry->apply = std::move(apply);
    TweenHandle handle(entry->id);
    entries_.push_back(std::move(entry));
    return handle;
}

void Tweens::Tick(float deltaTime) {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenEntry& tween = *entries_[i];
        if (tween.killed || tween.complete) {
            continue;
        }
        Object* target = ResolveObject(tween.target);
        if (!target || target->IsDestroying()) {
            tween.killed = true;  // its object is gone: end quietly
            continue;
        }
        tween.elapsed += deltaTime;
        float active = tween.elapsed - tween.delay;
        if (active < 0.f) {
            continue;
        }
        float linear = tween.duration > 0.f ? std::min(active / tween.duration, 1.f) : 1.f;
        try {
            tween.apply(linear >= 1.f ? 1.f : Evaluate(tween.ease, linear), !tween.begun);
            tween.begun = true;
            if (linear >= 1.f) {
                tween.complete = true;
                tween.killed = tween.autoKill;
                if (tween.onComplete) {
                    tween.onComplete();
                }
            }
        } catch (const std::exception& error) {
            tween.killed = true;
            Debug::LogException(error, target, "tween");
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<TweenEntry>& e) { return e->killed; });
}

void Tweens::Clear() {
    entries_.clear();
}

size_t Tweens::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->killed; }));
}

TweenEntry* Tweens::FindEntry(uint64_t id) const {
    for (const auto& entry : entries_) {
        if (entry->id == id && !entry->killed) {
            return entry.get();
        }
    }
    return nullptr;
}

TweenEntry* TweenHandle::Entry() const {
    Tweens* tweens = CurrentTweens();
    return tweens && id_ != 0 ? tweens->FindEntry(id_) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenEntry* tween = Entry()) {
        tween->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenEntry* tween = Entry()) {
        tween->delay = std::max(0.f, seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (TweenEntry* tween = Entry()) {
        tween->autoKill = autoKill;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenEntry* tween = Entry()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

void TweenHandle::Restart() {
    TweenEntry* tween = Entry();
    if (!tween) {
        return;
    }
    tween->elapsed = 0.f;
    tween->complete = false;
    if (tween->begun) {
        tween->apply(0.f, false);  // back to the start value read on the first step
    }
}

void TweenHandle::Kill() {
    if (TweenEntry* tween = Entry()) {
        tween->killed = true;
    }
}

bool TweenHandle::IsActive() const {
    return Entry() != nullptr;
}

bool TweenHandle::IsComplete() const {
    TweenEntry* tween = Entry();
    return tween && tween->complete;
}

// ---- shortcuts ----------------------------------------------------------------------------

TweenHandle Tween::Move(Transform& target, glm::vec3 to, float duration) {
    return Make<glm::vec3>(
        target, [&target] { return target.Position(); },
        [&target](glm::vec3 v) { target.SetPosition(v); }, to, duration, Linear<glm::vec3>);
}

TweenHandle Tween::MoveY(Transform& target, float y, float duration) {
    return Make<float>(
        target, [&target] { return target.Position().y; },
        [&target](float v) {
            glm::vec3 p = target.Position();
            target.SetPosition({p.x, v, p.z});
        },
        y, duration, Linear<float>);
}

TweenHandle Tween::LocalMove(Transform& target, glm::vec3 to, float duration) {
    return Make<glm::vec3>(
        target, [&target] { return target.LocalPosition(); },
        [&target](glm::vec3 v) { target.SetLocalPosition(v); }, to, duration, Linear<glm::vec3>);
}

TweenHandle Tween::Rotate(Transform& target, glm::vec3 eulerDegrees, float duration) {
    return Make<glm::quat>(
        target, [&target] { return target.Rotation(); },
        [&target](glm::quat q) { target.SetRotation(q); }, Quat::Euler(eulerDegrees), duration,
        SlerpShortest);
}

TweenHandle Tween::LocalRotate(Transform& target, glm::vec3 eulerDegrees, float duration) {
    return Make<glm::quat>(
        target, [&target] { return target.LocalRotation(); },
        [&target](glm::quat q) { target.SetLocalRotation(q); }, Quat::Euler(eulerDegrees), duration,
        SlerpShortest);
}

TweenHandle Tween::Scale(Transform& target, glm::vec3 to, float duration) {
    return Make<glm::vec3>(
        target, [&target] { return target.LocalScale(); },
        [&target](glm::vec3 v) { target.SetLocalScale(v); }, to, duration, Linear<glm::vec3>);
}

TweenHandle Tween::Float(const Object& owner, std::function<float()> get,
                         std::function<void(float)> set, float to, float duration) {
    return Make<float>(owner, std::move(get), std::move(set), to, duration, Linear<float>);
}

TweenHandle Tween::Vector2(const Object& owner, std::function<glm::vec2()> get,
                           std::function<void(glm::vec2)> set, glm::vec2 to, float duration) {
    return Make<glm::vec2>(owner, std::move(get), std::move(set), to, duration, Linear<glm::vec2>);
}

TweenHandle Tween::Vector3(const Object& owner, std::function<glm::vec3()> get,
                           std::function<void(glm::vec3)> set, glm::vec3 to, float duration) {
    return Make<glm::vec3>(owner, std::move(get), std::move(set), to, duration, Linear<glm::vec3>);
}

TweenHandle Tween::ColorTo(const Object& owner, std::function<engine::Color()> get,
                           std::function<void(engine::Color)> set, engine::Color to,
                           float duration) {
    return Make<engine::Color>(owner, std::move(get), std::move(set), to, duration,
                               engine::Color::Lerp);
}

}  // namespace engine
