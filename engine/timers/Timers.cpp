/*
 * Keeps subscriptions in a pool and steps them from Tick. A Stream gathers the kind, amount and
 * end conditions; Subscribe moves them with the callbacks into an entry of the current world's
 * Timers and returns a handle to it. Completion, disposal and failure only mark an entry ended,
 * and the sweep that closes Tick frees it, so a callback can end its own subscription.
 * EndStreamsOfDestroyedOwners has to run while destroyed owners still resolve, or their completion
 * callbacks are dropped.
 */
#include "engine/timers/Timers.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Game time is a sum of float steps: a timer due "now" must not slip a frame on rounding.
constexpr double kTimeTolerance = 1e-6;

Timers* CurrentTimers() {
    return World::HasCurrent() ? &World::Current().GetTimers() : nullptr;
}

// The component a subscription is bound to, while it is not released.
Component* BoundOwner(ObjectId untilDestroy, ObjectId untilDisable) {
    // With both bindings set, the untilDestroy component is the one returned.
    return static_cast<Component*>(ResolveObject(untilDestroy ? untilDestroy : untilDisable));
}

}  // namespace

Stream Stream::Timer(float seconds) {
    return Stream(Kind::Seconds, seconds);
}
Stream Stream::TimerFrame(int frames) {
    return Stream(Kind::Frames, frames);
}
Stream Stream::EveryUpdate() {
    return Stream(Kind::EveryFrame, 0);
}

Stream& Stream::TakeWhile(Predicate predicate) {
    takeWhile_ = std::move(predicate);
    return *this;
}

Stream& Stream::TakeUntilDisable(const Component& owner) {
    untilDisable_ = owner.Id();
    return *this;
}

Stream& Stream::TakeUntilDestroy(const Component& owner) {
    untilDestroy_ = owner.Id();
    return *this;
}

Disposable Stream::Subscribe(Callback onNext, Callback onCompleted) {
    // The predicate moves into the entry, so a second Subscribe on the same stream can't count on
    // it.
    return World::Current().GetTimers().Add(std::move(*this), std::move(onNext),
                                            std::move(onCompleted));
}

Disposable Timers::Add(Stream&& stream, Stream::Callback onNext, Stream::Callback onCompleted) {
    const TimeState& time = World::Current().GetTime();
    const PoolHandle handle = entries_.Add();
    Entry& entry = *entries_.Get(handle);
    entry.kind = stream.kind_;
    // With the clock at 2.0, a one-second timer is due at 2.999999, so a sum that reaches only
    // 2.9999995 still fires it.
    entry.due = time.gameTime + stream.amount_ - kTimeTolerance;
    // At least one phase: TimerFrame(0) behaves like TimerFrame(1).
    entry.frames = std::max<int64_t>(1, static_cast<int64_t>(stream.amount_));
    entry.createdFrame = time.frameCount;
    entry.takeWhile = std::move(stream.takeWhile_);
    entry.untilDisable = stream.untilDisable_;
    entry.untilDestroy = stream.untilDestroy_;
    entry.onNext = std::move(onNext);
    entry.onCompleted = std::move(onCompleted);
    return Disposable(handle);
}

// Either binding is enough to stop the stream. An id that no longer resolves counts as stopped.
bool Timers::OwnerStopped(const Entry& entry) {
    if (entry.untilDestroy) {
        Object* owner = ResolveObject(entry.untilDestroy);
        if (!owner || owner->IsDestroying()) {
            return true;
        }
    }
    if (entry.untilDisable) {
        auto* owner = static_cast<Component*>(ResolveObject(entry.untilDisable));
        if (!owner || !owner->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void Timers::LogFailure(const Entry& entry) {
    // Null for an unbound subscription or a released owner; the log then falls back to a general
    // label.
    const Component* owner = BoundOwner(entry.untilDestroy, entry.untilDisable);
    Debug::LogCurrentException(owner, owner ? owner->TypeName() : "timer callback");
}

void Timers::Complete(Entry& entry) {
    // Marked before the callback runs, so a completion that throws is not run again, and IsActive
    // is already false inside it.
    entry.ended = true;
    // A released owner is never touched: its completion is dropped. The world ends streams
    // of destroyed owners before releasing them, so this only guards a misuse.
    const bool bound = entry.untilDestroy || entry.untilDisable;
    if (entry.onCompleted && (!bound || BoundOwner(entry.untilDestroy, entry.untilDisable))) {
        entry.onCompleted();
    }
}

void Timers::Tick(double gameTime, int64_t frame) {
    // Entries never move, so one stays valid while its callbacks add subscriptions; those
    // wait for the next tick. Ended entries are freed after the loop, never while running.
    const size_t count = entries_.OrderSize();
    for (size_t i = 0; i < count; ++i) {
        Entry* found = entries_.Get(entries_.OrderAt(i));
        // Frame counts and per-frame streams skip the frame they were made in. Seconds timers do
        // not: one made before this frame's timer phase can fire in it if already due.
        if (!found || found->ended ||
            (found->kind != Stream::Kind::Seconds && found->createdFrame == frame)) {
            continue;
        }
        Entry& entry = *found;
        try {
            bool emit = false;
            bool complete = false;
            // Asked in each phase, even while a timer is still waiting. A stopped owner or a false
            // predicate completes the stream without a last emission, and a stopped owner's
            // predicate is not called.
            if (OwnerStopped(entry) || (entry.takeWhile && !entry.takeWhile())) {
                complete = true;
            } else {
                switch (entry.kind) {
                    case Stream::Kind::Seconds:
                        emit = complete = gameTime >= entry.due;
                        break;
                    case Stream::Kind::Frames:
                        // TimerFrame(2) made in frame 10 skips that frame, goes from 2 to 1 in
                        // frame 11 and fires in frame 12.
                        emit = complete = --entry.frames <= 0;
                        break;
                    case Stream::Kind::EveryFrame:
                        emit = true;
                        break;
                }
            }
            if (emit && entry.onNext) {
                entry.onNext();
            }
            // The onNext callback may have disposed its own subscription, which must then end
            // without completion.
            if (complete && !entry.ended) {
                Complete(entry);
            }
        } catch (...) {
            entry.ended = true;  // a faulty subscription ends; the others go on
            LogFailure(entry);
        }
    }
    // This also collects entries that were ended between ticks, by Dispose or by their owner's
    // destruction.
    for (size_t i = 0; i < entries_.OrderSize(); ++i) {
        const PoolHandle handle = entries_.OrderAt(i);
        if (const Entry* entry = entries_.Get(handle); entry && entry->ended) {
            entries_.Remove(handle);
        }
    }
    entries_.Compact();
}

void Timers::EndStreamsOfDestroyedOwners() {
    for (size_t i = 0; i < entries_.OrderSize(); ++i) {
        Entry* entry = entries_.Get(entries_.OrderAt(i));
        if (!entry || entry->ended || (!entry->untilDestroy && !entry->untilDisable)) {
            continue;
        }
        const Component* owner = BoundOwner(entry->untilDestroy, entry->untilDisable);
        // A merely disabled owner is left alone here; the next Tick ends its stream.
        if (owner && !owner->IsDestroying()) {
            continue;
        }
        try {
            // The entry is only marked ended, so its slot stays taken until the next Tick.
            Complete(*entry);
        } catch (...) {
            LogFailure(*entry);
        }
    }
}

void Timers::Clear() {
    entries_.Clear();
}

size_t Timers::ActiveCount() const {
    size_t active = 0;
    for (size_t i = 0; i < entries_.OrderSize(); ++i) {
        const Entry* entry = entries_.Get(entries_.OrderAt(i));
        // Ended entries wait in the pool for the sweep, so they are filtered out here.
        active += entry && !entry->ended ? 1 : 0;
    }
    return active;
}

void Disposable::Dispose() {
    Timers* timers = CurrentTimers();
    // The handle is looked up in whichever world is current; without one, Dispose does nothing.
    if (auto* entry = timers ? timers->entries_.Get(handle_) : nullptr) {
        entry->ended = true;  // freed by the next tick, never while it runs
    }
}

bool Disposable::IsActive() const {
    Timers* timers = CurrentTimers();
    const auto* entry = timers ? timers->entries_.Get(handle_) : nullptr;
    return entry && !entry->ended;
}

}  // namespace engine
