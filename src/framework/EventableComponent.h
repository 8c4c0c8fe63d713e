#pragma once
// A component base that disposes its own prioritised events when it is destroyed.
//
// Derived components list their event members with RegisterEvents (usually from their
// constructor). Only members whose type is exactly a PriorityEvent<...> are kept: a
// GlobalEvent or any other subclass is passed over, as those belong to longer-lived owners.
// The base uses Awake and OnDestroy; derived work goes in AwakeEventable and
// OnDestroyEventable.

#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "src/framework/PriorityEvent.h"

template <class E>
inline constexpr bool kIsExactPriorityEvent = false;
template <class... Args>
inline constexpr bool kIsExactPriorityEvent<PriorityEvent<Args...>> = true;

namespace eventable_detail {
template <class... Args>
std::true_type DerivesFromPriorityEvent(const PriorityEvent<Args...>*);
std::false_type DerivesFromPriorityEvent(const void*);
}  // namespace eventable_detail

// A PriorityEvent or any class derived from one.
template <class E>
concept AnyPriorityEvent =
    decltype(eventable_detail::DerivesFromPriorityEvent(std::declval<E*>()))::value;

class EventableComponent : public engine::Component {
protected:
    template <AnyPriorityEvent... Events>
    void RegisterEvents(Events&... events) {
        (Keep(events), ...);
    }

    virtual void AwakeEventable() {}
    virtual void OnDestroyEventable() {}

    void Awake() final;
    void OnDestroy() final;  // disposes the kept events, then OnDestroyEventable

private:
    // A member event of this component, disposed through a function that knows its type.
    struct EventSlot {
        void* event;
        void (*dispose)(void* event);
    };

    template <class E>
    void Keep(E& event) {
        if constexpr (kIsExactPriorityEvent<E>) {
            events_.push_back({&event, [](void* e) { static_cast<E*>(e)->Dispose(); }});
        }
    }

    std::vector<EventSlot> events_;
};
