/*
 * Creates the analytics object, the console and the button that controls it, giving the button a
 * reference to the console and a way to ask for debug mode.
 */
#include "content/level/LevelDebugServices.h"

#include "engine/core/Engine.h"
#include "src/console/Console.h"
#include "src/console/ConsoleButtonController.h"
#include "src/extras/GA_Initialiser.h"

void BuildLevelDebugServices(const DataInstaller& data) {
    engine::GameObject::Create("Analytics").AddComponent<GA_Initialiser>();

    engine::GameObject& consoleObject = engine::GameObject::Create("Console");
    auto& console = consoleObject.AddComponent<Console>();
    console.SetEnabled(false);
    consoleObject.SetActive(false);

    auto& button =
        engine::GameObject::Create("ConsoleButton").AddComponent<ConsoleButtonController>();
    button.SetConsole(&console);
    // Captures the flag by value, so the callback does not depend on data outliving this call.
    button.SetDebugMode([debugMode = data.DebugMode] { return debugMode; });
}
