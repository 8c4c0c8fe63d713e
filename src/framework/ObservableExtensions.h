#pragma once
// Functions over ValueObservable: subscribing one action to many, and actions that wait for
// a count of notifications or for a value. The waiting ones return a watch that keeps the
// subscription; destroying the watch ends it.

#include <memory>
#include <vector>

#include "src/framework/ObservableWatch.h"
#include "src/framework/ValueObservable.h"

namespace Extensions {

// Subscribes `action` to every observable of the list, in list order.
template <class T>
void SubscribeAll(const std::vector<ValueObservable<T>*>& list, engine::Delegate<void()> action) {
    for (ValueObservable<T>* observable : list) {
        observable->Subscribe(action);
    }
}

// Counts the flags that are true now, then one more on every notification of any of them,
// whatever its new value; `action` runs when the count reaches exactly the list size. Suits
// flags that each turn true once: when all are true already, `action` never runs.
[[nodiscard]] inline ObservableWatch<bool> WhenAll(const std::vector<ValueObservable<bool>*>& list,
                                                   engine::Delegate<void()> action) {
    class Counter : public ObservableWatch<bool>::Reaction {
    public:
        Counter(size_t count, size_t total, engine::Delegate<void()> action)
            : count_(count), total_(total), action_(action) {}
        void OnNotify() override {
            if (++count_ == total_) {
                action_();
            }
        }

    private:
        size_t count_;
        size_t total_;
        engine::Delegate<void()> action_;
    };
    size_t alreadyTrue = 0;
    for (const ValueObservable<bool>* flag : list) {
        alreadyTrue += flag->Value() ? 1 : 0;
    }
    return {list, std::make_unique<Counter>(alreadyTrue, list.size(), action)};
}

// Runs `action` on every notification of `observable` while its value equals `value`.
[[nodiscard]] inline ObservableWatch<int> WhenEqual(ValueObservable<int>& observable, int value,
                                                    engine::Delegate<void()> action) {
    class Match : public ObservableWatch<int>::Reaction {
    public:
        Match(const ValueObservable<int>& observable, int value, engine::Delegate<void()> action)
            : observable_(observable), value_(value), action_(action) {}
        void OnNotify() override {
            if (observable_.Value() == value_) {
                action_();
            }
        }

    private:
        const ValueObservable<int>& observable_;
        int value_;
        engine::Delegate<void()> action_;
    };
    return {{&observable}, std::make_unique<Match>(observable, value, action)};
}

}  // namespace Extensions
