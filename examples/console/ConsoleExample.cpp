// The console: the in-game log window (immediate GUI). The buttons log a message of each
// kind; the console captures them (from any thread), merges repeats, and opens and closes with
// its on-screen button, the back-quote key or a shake of the device.

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/timers/Timers.h"
#include "engine/ui/Button.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/console/Console.h"

namespace {

using engine::Debug;

void LogMessage() {
    Debug::Log("Hello from the log button");
}
void LogWarning() {
    Debug::LogWarning("A warning: the coins ran low");
}
void LogError() {
    Debug::LogError("An error: the level file is missing");
}

void Build() {
    engine::Transform& canvas = examples::MakeBackdropCanvas();
    struct Entry {
        const char* name;
        const char* caption;
        void (*click)();
        engine::Color color;
    };
    float y = -180.f;
    for (const Entry& entry : {Entry{"LogButton", "Log", &LogMessage, UiPalette::Positive},
                               Entry{"WarningButton", "Warning", &LogWarning, UiPalette::Gold},
                               Entry{"ErrorButton", "Error", &LogError, UiPalette::Accent}}) {
        examples::Button(canvas, entry.name, {0.f, y}, entry.caption, entry.color).OnClick() +=
            engine::Delegate<void()>(entry.click);
        y -= 120.f;
    }
    engine::Button& toggle =
        examples::Button(canvas, "ConsoleButton", {0.f, -540.f}, "Console", UiPalette::Neutral);

    auto& console = engine::GameObject::Create("Console").AddComponent<Console>();
    console.SetUiButton(&toggle);
    console.SetOpenOnStart(true);
    // One message of each kind once the console listens (it does from its first frame on);
    // an unbound timer, as it captures nothing.
    engine::Stream::TimerFrame(1).Subscribe([] {
        LogMessage();
        LogWarning();
        LogError();
    });
}

}  // namespace

FACESCULPT_EXAMPLE(ConsoleExample, "console", Build);
