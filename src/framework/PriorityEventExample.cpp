/*
 * Subscribes listeners to three events at start and raises two of them, logging each call. event2_
 * is raised only from a timer set up at destruction, after the base has emptied its subscriber
 * list.
 */
#include "src/framework/PriorityEventExample.h"

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/timers/Timers.h"

// All three are exactly PriorityEvent types, so the base keeps their addresses and disposes them
// in its OnDestroy.
PriorityEventExample::PriorityEventExample() {
    RegisterEvents(event1, event2_, event3_);
}

void PriorityEventExample::Start() {
    using Event1 = decltype(event1)::Callback;
    event1.Subscribe(Event1::Bind<&PriorityEventExample::OnEvent1Default>(this), 0);
    // Inserted ahead of the priority 0 listener subscribed just before, so the raise below logs
    // priority 1 first.
    event1.Subscribe(Event1::Bind<&PriorityEventExample::OnEvent1Priority>(this), 1);
    // Both listeners take the pair by value, so each works on its own copy.
    event1.Invoke({321, "Some string"});
    event2_.Subscribe(decltype(event2_)::Callback::Bind<&PriorityEventExample::OnEvent2>(this));
    event3_.Subscribe(decltype(event3_)::Callback::Bind<&PriorityEventExample::OnEvent3>(this));
    // Runs OnEvent3 before Start returns, since a raise calls its listeners directly.
    event3_.Invoke();
}

void PriorityEventExample::OnDestroyEventable() {
    // The component is released before the timer fires, so the timer holds only a handle:
    // by then event2 was disposed anyway, and no listener would run.
    engine::Stream::Timer(1.f).Subscribe([self = engine::Ref<PriorityEventExample>(this)] {
        // Tested when the timer fires, not when it is set, because the component may be gone in
        // between.
        if (self) {
            self->event2_.Invoke(123);
        }
    });
}

void PriorityEventExample::OnEvent1Default(std::pair<int, std::string> args) {
    engine::Debug::Log("event1, priority 0: " + std::to_string(args.first) + " " + args.second,
                       this);
}

void PriorityEventExample::OnEvent1Priority(std::pair<int, std::string> args) {
    engine::Debug::Log("event1, priority 1: " + std::to_string(args.first) + " " + args.second,
                       this);
}

void PriorityEventExample::OnEvent2(int value) {
    engine::Debug::Log("event2: " + std::to_string(value), this);
}

void PriorityEventExample::OnEvent3() {
    engine::Debug::Log("event3", this);
}
