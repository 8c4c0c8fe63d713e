#pragma once
// One-shot timers (game seconds or frames) and per-frame streams, stepped once per frame
// after the Updates. Every subscription returns a Disposable.
//
//   Stream::TimerFrame(2).Subscribe([] { ... });                      // two frames later
//   Stream::EveryUpdate().TakeUntilDisable(*this).Subscribe([this] { ... });
//
// A subscription bound to a component (TakeUntilDisable/-Destroy) ends, calling its
// completion callback, the first timer phase the component is disabled, or at the end of the
// frame it is destroyed in, right after its OnDestroy and before it is released, so the
// completion may still touch it. An unbound one must capture only what outlives everything
// it touches.
//
// Subscriptions live in one handle pool: once it has grown to the most subscriptions alive at
// once, subscribing allocates nothing (callbacks are InlineFunctions, kept in place).

#include <cstdint>

#include "engine/core/HandlePool.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

class Disposable {
public:
    Disposable() = default;
    void Dispose();         // ends the subscription without its completion callback
    bool IsActive() const;  // neither completed nor disposed

private:
    friend class Timers;
    explicit Disposable(PoolHandle handle) : handle_(handle) {}
    PoolHandle handle_;
};

class Stream {
public:
    using Callback = InlineFunction<void()>;
    using Predicate = InlineFunction<bool()>;

    static Stream Timer(float seconds);    // once, when `seconds` of game time have passed
    static Stream TimerFrame(int frames);  // once, on the `frames`-th timer phase from now
    static Stream EveryUpdate();           // in every timer phase from the next one on

    Stream& TakeWhile(Predicate predicate);  // checked before each emission
    Stream& TakeUntilDisable(const Component& owner);
    Stream& TakeUntilDestroy(const Component& owner);

    Disposable Subscribe(Callback onNext, Callback onCompleted = {});

private:
    friend class Timers;
    enum class Kind : uint8_t { Seconds, Frames, EveryFrame };
    Stream(Kind kind, double amount) : kind_(kind), amount_(amount) {}

    Kind kind_;
    double amount_;
    Predicate takeWhile_;
    ObjectId untilDisable_;
    ObjectId untilDestroy_;
};

class Timers {
public:
    // Runs every due subscription once. Frame counts and per-frame streams begin with the
    // frame after the one they were subscribed in.
    void Tick(double gameTime, int64_t frame);
    // Ends, with their completion callbacks, the subscriptions bound to a component that is
    // being destroyed. The world calls it after the teardown callbacks of the frame's end.
    void EndStreamsOfDestroyedOwners();
    void Clear();
    size_t ActiveCount() const;
    // Room for `count` subscriptions alive at once (the world reserves a default).
    void Reserve(size_t count) { entries_.Reserve(count); }

private:
    friend class Stream;
    friend class Disposable;
    struct Entry {
        Stream::Kind kind = Stream::Kind::Frames;
        double due = 0.0;    // Seconds: game time at which it fires
        int64_t frames = 0;  // Frames: timer phases still to wait
        int64_t createdFrame = 0;
        Stream::Predicate takeWhile;
        ObjectId untilDisable;
        ObjectId untilDestroy;
        Stream::Callback onNext;
        Stream::Callback onCompleted;
        bool ended = false;
    };

    Disposable Add(Stream&& stream, Stream::Callback onNext, Stream::Callback onCompleted);
    void Complete(Entry& entry);
    static bool OwnerStopped(const Entry& entry);
    static void LogFailure(const Entry& entry);  // inside a catch block

    HandlePool<Entry> entries_;
};

}  // namespace engine
