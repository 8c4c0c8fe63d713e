/*
 * Narrows SDL's choice of video driver to the display servers the environment names, and words
 * those names for a message. Both functions count a variable set to an empty string as unset.
 */
#include "app/host/DisplayServer.h"

#include <SDL.h>

#include <cstdlib>

namespace app {
namespace {

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] != '\0' ? value : nullptr;
}

}  // namespace

bool SelectDisplayServer(std::string& why) {
    if (Variable("SDL_VIDEODRIVER")) {
        return true;
    }
    const bool wayland = Variable("WAYLAND_DISPLAY") != nullptr;
    const bool x11 = Variable("DISPLAY") != nullptr;
    if (!wayland && !x11) {
        why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // SDL tries the drivers of a list in order, so with both variables set Wayland is tried before
    // X11.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && x11 ? "wayland,x11" : wayland ? "wayland" : "x11");
    return true;
}

std::string NamedDisplay() {
    std::string named;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* value = Variable(name)) {
            named += (named.empty() ? "" : ", ") + std::string(name) + " '" + value + "'";
        }
    }
    return named.empty() ? "no display" : named;
}

}  // namespace app
