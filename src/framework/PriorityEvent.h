#pragma once
// A multicast event whose subscribers carry a priority: a raise calls them from the highest
// priority down, and subscribers of equal priority in the order they subscribed.
//
//   PriorityEvent<> onStart;              // callbacks take nothing
//   PriorityEvent<EndGameStatus> onEnd;   // callbacks take one EndGameStatus
//
// A listener may subscribe or unsubscribe during a raise: the raise re-reads the list length
// at every step and copies each delegate out before calling it, so it never holds a reference
// into the list across a call. A subscriber inserted behind the one running is called in the
// same raise; one inserted ahead of it (a higher priority) waits for the next raise, so no
// listener is called twice in one raise, also when raises nest. Removing a listener ahead of
// the one running shifts the next one out of this raise, as an index-based raise does. An
// exception thrown by a listener ends the raise and reaches the raiser.
// Main thread only.

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RaiseCursors.h"

template <class... Args>
class PriorityEvent {
public:
    using Callback = engine::Delegate<void(Args...)>;

    // Runs after every subscriber of equal or higher priority and before those of lower
    // priority. A callback subscribed twice is called twice.
    void Subscribe(Callback callback, int priority = 0) {
        auto before =
            std::find_if(subscribersList_.begin(), subscribersList_.end(),
                         [priority](const Subscriber& s) { return s.priority < priority; });
        cursors_.Inserted(static_cast<size_t>(before - subscribersList_.begin()));
        subscribersList_.insert(before, Subscriber{callback, priority});
    }

    // Removes every subscription of `callback` (same target, same function); none is fine.
    void Unsubscribe(Callback callback) {
        std::erase_if(subscribersList_,
                      [&callback](const Subscriber& s) { return s.callback == callback; });
    }

    void Invoke(Args... args) {
        engine::RaiseCursors::Scope raise(cursors_, 0);  // its end is the list's current length
        auto& at = raise.cursor;
        while (at.next < subscribersList_.size()) {
            const Callback callback = subscribersList_[at.next++].callback;
            callback(args...);
        }
    }

    // Removes every subscriber; the event stays usable.
    void Dispose() { subscribersList_.clear(); }

private:
    struct Subscriber {
        Callback callback;
        int priority;
    };

    std::vector<Subscriber> subscribersList_;  // highest priority first, then by subscription
    engine::RaiseCursors cursors_;             // moved by insertions only
};
