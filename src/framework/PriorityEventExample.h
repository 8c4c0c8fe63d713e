#pragma once
// Demonstrates prioritised events on an EventableComponent: two listeners of different
// priority, a raise with an argument pair, and an event that the base disposes at
// destruction before a late raise could reach its listener.

#include <string>
#include <utility>

#include "src/framework/EventableComponent.h"

class PriorityEventExample : public EventableComponent {
public:
    PriorityEventExample();

    PriorityEvent<std::pair<int, std::string>> event1;

protected:
    void Start() override;
    void OnDestroyEventable() override;

private:
    void OnEvent1Default(std::pair<int, std::string> args);
    void OnEvent1Priority(std::pair<int, std::string> args);
    void OnEvent2(int value);
    void OnEvent3();

    PriorityEvent<int> event2_;
    PriorityEvent<> event3_;
};
