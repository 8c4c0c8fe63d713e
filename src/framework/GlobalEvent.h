#pragma once
// The type of the event hub's events: a PriorityEvent in every behaviour. Its own type keeps
// it out of what an EventableComponent disposes, since the hub outlives every component.

#include "src/framework/PriorityEvent.h"

template <class... Args>
class GlobalEvent : public PriorityEvent<Args...> {};
