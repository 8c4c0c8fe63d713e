#pragma once
// Keeps one callback subscribed to a list of observables, and unsubscribes it when destroyed.
// The observables must outlive the watch: declare it after them.

#include <memory>
#include <utility>
#include <vector>

#include "src/framework/ValueObservable.h"

template <class T>
class ObservableWatch {
public:
    // What a notification does; owned by the watch, so its address stays put.
    class Reaction {
    public:
        virtual ~Reaction() = default;
        virtual void OnNotify() = 0;
    };

    ObservableWatch() = default;
    ObservableWatch(std::vector<ValueObservable<T>*> observables,
                    std::unique_ptr<Reaction> reaction)
        : observables_(std::move(observables)),
          reaction_(std::move(reaction)),
          callback_(engine::Delegate<void()>::Bind<&Reaction::OnNotify>(reaction_.get())) {
        for (ValueObservable<T>* observable : observables_) {
            observable->Subscribe(callback_);
        }
    }
    ~ObservableWatch() { Release(); }

    ObservableWatch(ObservableWatch&& other) noexcept { *this = std::move(other); }
    ObservableWatch& operator=(ObservableWatch&& other) noexcept {
        if (this != &other) {
            Release();
            observables_ = std::exchange(other.observables_, {});
            reaction_ = std::move(other.reaction_);
            callback_ = other.callback_;
        }
        return *this;
    }

private:
    void Release() {
        for (ValueObservable<T>* observable : observables_) {
            observable->UnSubscribe(callback_);
        }
        observables_.clear();
    }

    std::vector<ValueObservable<T>*> observables_;
    std::unique_ptr<Reaction> reaction_;
    engine::Delegate<void()> callback_;
};
