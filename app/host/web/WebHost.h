#pragma once
// The web host (Emscripten builds only): the page's canvas with a WebGL 2 context; the
// browser's animation frames step the world with the real frame time, or with --autoplay a
// fixed 1/60 s per frame so a seed repeats its run. Mouse and touch reach the engine's Input as
// in the window host (SdlInput). Sound starts at the page's first touch, click or key (the
// browsers' rule for sound), and vibration pulses call navigator.vibrate. While the page is
// hidden the game and its sound pause, and the store is saved. A lost WebGL context pauses the
// game too; once the browser restores the context, every GPU resource is made again and the game
// goes on where it was. Without WebGL 2 the page says so. The store's file lives in the browser's
// persistent storage (web/facesculpt-shell.js mounts it): every save that replaced the file is
// copied into IndexedDB in one transaction, so a failed copy keeps the last stored file. The run
// never returns to main: it ends when the built-in player is done (the page is then told the
// exit code) and lives until the page goes.

#include "app/host/CommandLine.h"
#include "app/host/HeadlessHost.h"

namespace engine {
class World;
}

namespace app {

// Starts the frame loop and does not return. The caller's stack unwinds while the page lives on:
// `world` must be on the heap, and `beforeFrame` and `result` (copied, as `line` is) must own
// what they use.
[[noreturn]] void RunWebHost(engine::World& world, const CommandLine& line,
                             const BeforeFrame& beforeFrame = {}, const RunResult& result = {});

}  // namespace app
