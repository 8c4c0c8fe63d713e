/*
 * Disposes the registered events before the derived hook runs, so that hook finds them without
 * subscribers.
 */
#include "src/framework/EventableComponent.h"

void EventableComponent::Awake() {
    AwakeEventable();
}

void EventableComponent::OnDestroy() {
    for (const EventSlot& slot : events_) {
        slot.dispose(slot.event);
    }
    OnDestroyEventable();
}
