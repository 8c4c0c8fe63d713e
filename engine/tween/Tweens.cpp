/*
 * Moves values over time by calling a stored closure with eased progress. The shortcuts build that
 * closure in Make from a getter, a setter, an end value and an interpolation, and Add stores it in
 * the current world's pool under the owner's id. Tick advances the elapsed time and goes through
 * Step, which checks that the target is alive and catches exceptions; Restart uses the same path.
 * Ending a tween only sets its killed flag, and the sweep that closes Tick frees the entry.
 * Handles look their entry up on each call, so they may outlive it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

Tweens* CurrentTweens() {
    return World::HasCurrent() ? &World::Current().GetTweens() : nullptr;
}

// Interpolates from the value read at the first step to `to`; lands on `to` exactly.
template <class T, class Lerp>
TweenHandle Make(const Object& owner, TweenGetter<T> get, TweenSetter<T> set, T to, float duration,
                 Lerp lerp) {
    // The start value lives inside the closure, hence `mutable`. It is kept between steps, which
    // lets Restart go back to it without reading the property again.
    auto apply = [get = std::move(get), set = std::move(set), to, from = T{}, lerp](
                     float k, bool begin) mutable {
        if (begin) {
            // Read at the first step rather than at creation, so changes made to the property
            // during the delay are taken into account.
            from = get();
        }
        set(k >= 1.f ? to : lerp(from, to, k));
    };
    // Only the owner's id is stored. Step resolves it before each call, so the target references
    // captured by the Transform shortcuts are not used once the target is gone.
    return World::Current().GetTweens().Add(owner.Id(), duration, std::move(apply));
}

template <class T>
T Linear(T a, T b, float k) {
    // From 2 to 6 with k = 0.25 this gives 2 + 4 * 0.25 = 3.
    return a + (b - a) * k;
}

glm::quat SlerpShortest(glm::quat a, glm::quat b, float k) {
    return Quat::Slerp(a, b, k);
}

}  // namespace

TweenHandle Tweens::Add(ObjectId target, float duration, Apply apply) {
    const PoolHandle handle = entries_.Add();
    Entry& entry = *entries_.Get(handle);
    entry.target = target;
    // A negative duration counts as zero, and Tick then lands the tween on its end value in its
    // first step after the delay.
    entry.duration = std::max(0.f, duration);
    entry.apply = std::move(apply);
    return TweenHandle(handle);
}

bool Tweens::Step(Entry& tween, float k, bool begin) {
    Object* target = ResolveObject(tween.target);
    // A target marked for destruction may still resolve, so both cases are checked before the
    // closure touches it.
    if (!target || target->IsDestroying()) {
        tween.killed = true;  // its object is gone: end quietly
        return false;
    }
    try {
        tween.apply(k, begin);
        return true;
    } catch (...) {
        tween.killed = true;
        // The target can be an Object that is no Component; the log then uses a general label.
        auto* component = dynamic_cast<Component*>(target);
        Debug::LogCurrentException(target, component ? component->TypeName() : "tween");
        return false;
    }
}

void Tweens::Tick(float deltaTime) {
    // Entries never move, so one stays valid while its callbacks start tweens; those wait
    // for the next tick. Ended entries are freed after the loop, never while running.
    const size_t count = entries_.OrderSize();
    for (size_t i = 0; i < count; ++i) {
        Entry* found = entries_.Get(entries_.OrderAt(i));
        // A completed tween with auto-kill off stays in the pool but is not stepped until Restart
        // clears the flag.
        if (!found || found->killed || found->complete) {
            continue;
        }
        Entry& tween = *found;
        tween.elapsed += deltaTime;
        // Elapsed time includes the delay. With a delay of 0.5, a duration of 1 and 0.75 elapsed,
        // 0.25 is active, and the default OutQuad turns that into 0.25 * 1.75 = 0.4375.
        const float active = tween.elapsed - tween.delay;
        if (active < 0.f) {
            // Step is not reached during the delay, so the target is checked here too; otherwise
            // the tween of a destroyed target would count as active until its delay ran out.
            if (Object* target = ResolveObject(tween.target); !target || target->IsDestroying()) {
                tween.killed = true;
            }
            continue;
        }
        const float linear = tween.duration > 0.f ? std::min(active / tween.duration, 1.f) : 1.f;
        // The end bypasses the curve: k must be exactly 1 for the closure to set the end value
        // itself, and a rounded curve could fall just short.
        if (!Step(tween, linear >= 1.f ? 1.f : Evaluate(tween.ease, linear), !tween.begun)) {
            continue;
        }
        tween.begun = true;
        if (linear >= 1.f) {
            tween.complete = true;
            // Both flags are set before the callback. With auto-kill on, the tween's handle is
            // already inactive inside it; with auto-kill off, the callback may call Restart, which
            // clears `complete` again.
            tween.killed = tween.autoKill;
            if (tween.onComplete) {
                try {
                    tween.onComplete();
                } catch (...) {
                    // A completion that throws ends the tween even with auto-kill off, so it can't
                    // be restarted.
                    tween.killed = true;
                    Debug::LogCurrentException(ResolveObject(tween.target), "tween completion");
                }
            }
        }
    }
    for (size_t i = 0; i < entries_.OrderSize(); ++i) {
        const PoolHandle handle = entries_.OrderAt(i);
        // Only killed entries go. A completed one with auto-kill off keeps its slot so that
        // Restart can find it.
        if (const Entry* entry = entries_.Get(handle); entry && entry->killed) {
            entries_.Remove(handle);
        }
    }
    entries_.Compact();
}

void Tweens::Clear() {
    entries_.Clear();
}

size_t Tweens::ActiveCount() const {
    size_t active = 0;
    for (size_t i = 0; i < entries_.OrderSize(); ++i) {
        const Entry* entry = entries_.Get(entries_.OrderAt(i));
        // Completed tweens kept for Restart are counted as well.
        active += entry && !entry->killed ? 1 : 0;
    }
    return active;
}

// The handle methods come through here, so a killed tween is out of their reach at once, before
// its entry is freed.
Tweens::Entry* Tweens::Find(PoolHandle handle) {
    Entry* entry = entries_.Get(handle);
    return entry && !entry->killed ? entry : nullptr;
}

Tweens::Entry* TweenHandle::Entry() const {
    Tweens* tweens = CurrentTweens();
    return tweens ? tweens->Find(handle_) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tweens::Entry* tween = Entry()) {
        // Used from the next step on. Changing it midway makes the value jump to where the new
        // curve is at that progress.
        tween->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tweens::Entry* tween = Entry()) {
        // Since elapsed time includes the delay, raising it on a running tween holds the value
        // until the new delay has passed.
        tween->delay = std::max(0.f, seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tweens::Entry* tween = Entry()) {
        // Read only at the moment of completion: turning it on afterwards doesn't end a tween that
        // has already completed.
        tween->autoKill = autoKill;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(InlineFunction<void()> callback) {
    if (Tweens::Entry* tween = Entry()) {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

void TweenHandle::Restart() {
    Tweens::Entry* tween = Entry();
    if (!tween) {
        return;
    }
    // The delay is part of elapsed time, so it is waited out again too.
    tween->elapsed = 0.f;
    tween->complete = false;
    // Before the first step no start value has been read and the property is untouched, so there
    // is nothing to put back.
    if (tween->begun) {
        Tweens::Step(*tween, 0.f, false);  // back to the start value read on the first step
    }
}

void TweenHandle::Kill() {
    if (Tweens::Entry* tween = Entry()) {
        // Only marked, since this may be called from the tween's own callback while the entry is
        // in use.
        tween->killed = true;
    }
}

bool TweenHandle::IsActive() const {
    return Entry() != nullptr;
}

bool TweenHandle::IsComplete() const {
    Tweens::Entry* tween = Entry();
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
            // x and z are read afresh at each step, so other code can move the target along those
            // axes meanwhile.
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

// The angles become one quaternion, which holds no number of turns: from zero, 270 degrees about
// an axis plays as 90 degrees the other way.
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

TweenHandle Tween::Float(const Object& owner, TweenGetter<float> get, TweenSetter<float> set,
                         float to, float duration) {
    // The owner decides only how long the tween may run; anything else the getter and setter
    // capture must live at least as long.
    return Make<float>(owner, std::move(get), std::move(set), to, duration, Linear<float>);
}

TweenHandle Tween::Vector2(const Object& owner, TweenGetter<glm::vec2> get,
                           TweenSetter<glm::vec2> set, glm::vec2 to, float duration) {
    return Make<glm::vec2>(owner, std::move(get), std::move(set), to, duration, Linear<glm::vec2>);
}

TweenHandle Tween::Vector3(const Object& owner, TweenGetter<glm::vec3> get,
                           TweenSetter<glm::vec3> set, glm::vec3 to, float duration) {
    return Make<glm::vec3>(owner, std::move(get), std::move(set), to, duration, Linear<glm::vec3>);
}

TweenHandle Tween::ColorTo(const Object& owner, TweenGetter<engine::Color> get,
                           TweenSetter<engine::Color> set, engine::Color to, float duration) {
    return Make<engine::Color>(owner, std::move(get), std::move(set), to, duration,
                               engine::Color::Lerp);
}

}  // namespace engine
