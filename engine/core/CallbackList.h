#pragma once
// A plain multicast callback: adding appends, raising calls every delegate in the order added,
// assigning an empty list empties it. The same delegate added twice is called twice.
//
// A raise copies each delegate out before calling it, so a callee may add or remove entries;
// delegates added during a raise are first called by the next raise.

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Callback = Delegate<void(Args...)>;

    void Add(Callback callback) { callbacks_.push_back(callback); }
    CallbackList& operator+=(Callback callback) {
        Add(callback);
        return *this;
    }
    // Removes the last entry equal to `callback`, as a multicast delegate does.
    void Remove(Callback callback) {
        auto last = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
        if (last != callbacks_.rend()) {
            callbacks_.erase(std::next(last).base());
        }
    }
    CallbackList& operator-=(Callback callback) {
        Remove(callback);
        return *this;
    }
    void Clear() { callbacks_.clear(); }

    void Invoke(Args... args) const {
        const size_t count = callbacks_.size();
        for (size_t i = 0; i < count && i < callbacks_.size(); ++i) {
            Callback callback = callbacks_[i];
            callback(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool Empty() const { return callbacks_.empty(); }
    size_t Count() const { return callbacks_.size(); }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace engine
