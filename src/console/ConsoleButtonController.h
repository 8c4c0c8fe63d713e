#pragma once
// Switches the console on before its first frame when the game's debug switch is set;
// otherwise leaves it as the scene made it. The game's scene hands the switch over (the
// template knows nothing of the game's data assets).

#include <functional>

#include "engine/core/Engine.h"
#include "src/console/Console.h"

class ConsoleButtonController : public engine::Component {
public:
    void SetConsole(Console* console) { console_ = console; }
    // Read once, before the first frame; empty reads as off.
    void SetDebugMode(std::function<bool()> debugMode) { debugMode_ = std::move(debugMode); }

protected:
    void Start() override;

private:
    engine::Ref<Console> console_;  // _console
    std::function<bool()> debugMode_;
};
