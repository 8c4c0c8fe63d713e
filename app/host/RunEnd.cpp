/*
 * Closes a run in order: detaches rendering, reports the frame count, takes the last screenshot
 * and saves dirty preferences. A failed screenshot does not keep the preferences from being saved.
 */
#include "app/host/RunEnd.h"

#include <iostream>

#include "app/host/FrameOutput.h"
#include "app/host/QuitSignals.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace app {

int EndRun(engine::World& world, FrameOutput& output, int64_t frames) {
    // The callback refers to the host's output, which is destroyed when the host returns.
    world.SetRenderCallback({});
    const int signal = QuitSignal();
    std::cerr << engine::Application::Name() << ": ran " << frames << " frames"
              << (signal != 0 ? " (interrupted)" : "") << "\n";
    int code = output.Finish(frames) ? 0 : 1;
    engine::Prefs& prefs = world.GetPrefs();
    if (prefs.IsDirty() && !prefs.Save()) {
        std::cerr << engine::Application::Name() << ": the preference store '" << prefs.Path()
                  << "' could not be saved (" << prefs.LastSaveError()
                  << "): this run's progress is lost\n";
        code = 1;
    }
    // A signal outranks a failure: SIGINT gives 130 even when the save failed.
    return signal != 0 ? InterruptedExitCode(signal) : code;
}

}  // namespace app
