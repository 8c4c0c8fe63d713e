#pragma once
// A plain multicast callback: adding appends, raising calls every delegate in the order added,
// assigning an empty list empties it. The same delegate added twice is called twice.
//
// A raise copies each delegate out before calling it, so a callee may add or remove entries:
// every delegate present when the raise began and not removed before its turn is called
// exactly once (also when a callee removes itself or raises the list again); delegates added
// during a raise are first called by the next raise.

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RaiseCursors.h"

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback) { callbacks_.push_back(callback); }
    // Room for `count` entries, so adding up to that many allocates nothing.
    void Reserve(size_t count) { callbacks_.reserve(count); }
    CallbackList& operator+=(Callback callback) {
        Add(callback);
        return *this;
    }
    // Removes the last entry equal to `callback`, as a multicast delegate does.
    void Remove(Callback callback) {
        auto last = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
        if (last != callbacks_.rend()) {
            auto at = std::next(last).base();
            cursors_.Erased(static_cast<size_t>(at - callbacks_.begin()));
            callbacks_.erase(at);
        }
    }
    CallbackList& operator-=(Callback callback) {
        Remove(callback);
        return *this;
    }
    void Clear() {
        cursors_.Cleared();
        callbacks_.clear();
    }

    void Invoke(Args... args) const {
        RaiseCursors::Scope raise(cursors_, callbacks_.size());
        auto& at = raise.cursor;
        while (at.next < at.end && at.next < callbacks_.size()) {
            const Callback callback = callbacks_[at.next++];
            callback(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool Empty() const { return callbacks_.empty(); }
    size_t Count() const { return callbacks_.size(); }

private:
    std::vector<Callback> callbacks_;
    mutable RaiseCursors cursors_;
};

}  // namespace engine
