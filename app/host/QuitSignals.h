#pragma once
// SIGINT and SIGTERM ask a run to end: the host finishes the frame in progress, saves the
// preference store and exits with 128 + the signal's number, as shells expect. A second signal
// ends the process at once, for a run stuck inside a frame. Install before SDL starts (SDL is
// told to leave these signals alone).

namespace app {

// Main thread, once, before the first host runs.
void InstallQuitSignals();

// 0 until a quit signal arrives; then its number. Any thread.
int QuitSignal();

constexpr int InterruptedExitCode(int signal) {
    return 128 + signal;
}

}  // namespace app
