#pragma once
// One-shot timers (game seconds or frames) and per-frame streams, stepped once per frame
// after the Updates. Every subscription returns a Disposable.
//
//   Stream::TimerFrame(2).Subscribe([] { ... });                      // two frames later
//   Stream::EveryUpdate().TakeUntilDisable(*this).Subscribe([this] { ... });
//
// A subscription bound to a component (TakeUntilDisable/-Destroy) ends, calling its
// completion callback, the first frame the component is disabled or destroyed; an unbound
// one must capture only what outlives everything it touches.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
    explicit Disposable(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

class Stream {
public:
    static Stream Timer(float seconds);    // once, when `seconds` of game time have passed
    static Stream TimerFrame(int frames);  // once, on the `frames`-th timer phase from now
    static Stream EveryUpdate();           // in every timer phase from the next one on

    Stream& TakeWhile(std::function<bool()> predicate);  // checked before each emission
    Stream& TakeUntilDisable(const Component& owner);
    Stream& TakeUntilDestroy(const Component& owner);

    Disposable Subscribe(std::function<void()> onNext, std::function<void()> onCompleted = {});

private:
    friend class Timers;
    enum class Kind : uint8_t { Seconds, Frames, EveryFrame };
    Stream(Kind kind, double amount) : kind_(kind), amount_(amount) {}

    Kind kind_;
    double amount_;
    std::function<bool()> takeWhile_;
    ObjectId untilDisable_;
    ObjectId untilDestroy_;
};

class Timers {
public:
    Timers();
    ~Timers();

    // Runs every due subscription once. Frame counts and per-frame streams begin with the
    // frame after the one they were subscribed in.
    void Tick(double gameTime, int64_t frame);
    void Clear();
    size_t ActiveCount() const;

private:
    friend class Stream;
    friend class Disposable;
    struct Entry;

    Disposable Add(Stream&& stream, std::function<void()> onNext,
                   std::function<void()> onCompleted);
    Entry* FindEntry(uint64_t id) const;
    static bool OwnerStopped(const Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;  // stable addresses across callbacks
};

}  // namespace engine
