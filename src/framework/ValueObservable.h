#pragma once
// A value with change observers, called in subscription order on every assignment, equal to
// the held value or not. Observers receive nothing; they read Value() themselves.

#include <utility>

#include "engine/core/CallbackList.h"

template <class T>
class ValueObservable {
public:
    using Callback = engine::Delegate<void()>;

    explicit ValueObservable(T value = T{}) : value_(std::move(value)) {}  // notifies nobody

    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        observers_.Invoke();
    }

    void Subscribe(Callback onChange) { observers_.Add(onChange); }       // twice is called twice
    void UnSubscribe(Callback onChange) { observers_.Remove(onChange); }  // its last occurrence
    void Reset() { observers_.Clear(); }                                  // the value stays
    // Room for `count` observers, so that many subscribe without allocating.
    void ReserveObservers(size_t count) { observers_.Reserve(count); }

private:
    engine::CallbackList<> observers_;
    T value_;
};
