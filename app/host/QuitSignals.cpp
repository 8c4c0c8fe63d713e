#include "app/host/QuitSignals.h"

#include <SDL.h>

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int signal) {
    received = signal;
}

}  // namespace

void InstallQuitSignals() {
    // SDL would turn them into a quit event, which the headless host never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second signal takes its default course
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignal() {
    return received;
}

}  // namespace app
