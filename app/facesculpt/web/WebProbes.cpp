// What the browser test asks the game beside the host's own probes (app/host/web/WebHost.cpp).

#include <emscripten.h>

#include "engine/core/World.h"
#include "src/ui/screens/TapToStartButton.h"

// Whether the start screen waits for its tap (Module._facesculpt_start_screen()).
extern "C" EMSCRIPTEN_KEEPALIVE int facesculpt_start_screen() {
    if (!engine::World::HasCurrent()) {
        return 0;
    }
    const TapToStartButton* area = engine::World::Current().FindObjectOfType<TapToStartButton>();
    return area && area->IsActiveAndEnabled() ? 1 : 0;
}
