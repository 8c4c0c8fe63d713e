#pragma once
// Which display server a window may use. Left to itself, SDL falls back to its offscreen
// driver when the server that DISPLAY names does not answer, and the window host would run an
// invisible window for ever. Main thread only, before the window's surface is made.

#include <string>

namespace app {

// Restricts SDL to the servers the environment names (Wayland, X11), unless SDL_VIDEODRIVER
// chooses. False, with `why`, when the environment names none.
bool SelectDisplayServer(std::string& why);

// The display the environment names, for a message: "DISPLAY ':0'", "WAYLAND_DISPLAY 'w'".
std::string NamedDisplay();

}  // namespace app
