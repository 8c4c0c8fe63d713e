/*
 * Passes the component's wake-up on to the installed backend.
 */
#include "engine/render/RenderWarmup.h"

#include "engine/render/Graphics.h"

namespace engine {

void RenderWarmup::Awake() {
    Graphics::Backend().PrepareScene();
}

}  // namespace engine
