/*
 * Paces frames either by the swap interval or by waiting for a deadline, chosen again at the end
 * of each frame from the current target. The deadline moves on by whole periods, not from the
 * moment of waking, so small delays do not add up.
 */
#include "app/host/FrameCap.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Application.h"

namespace app {

void FrameCap::ApplySwapInterval(int target) {
    if (target == appliedTarget_) {
        return;
    }
    appliedTarget_ = target;
    if (target > 0 || !vsync_) {
        // SDL's own interval would add to the wait in EndFrame, so a target turns it off.
        SDL_GL_SetSwapInterval(0);
    } else if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
}

void FrameCap::EndFrame() {
    const int target = std::max(engine::Application::TargetFrameRate(), 0);
    ApplySwapInterval(target);
    if (target == 0) {
        deadline_ = 0;
        return;
    }
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / static_cast<uint64_t>(target);
    uint64_t now = SDL_GetPerformanceCounter();
    if (deadline_ == 0 || now > deadline_ + period) {
        deadline_ = now;  // the first frame, or one far behind: start counting again
    }
    while (now < deadline_) {
        const uint64_t leftMs = (deadline_ - now) * 1000 / frequency;
        // SDL_Delay may oversleep, so it stops a millisecond short and the loop polls the counter
        // for the rest.
        if (leftMs > 1) {
            SDL_Delay(static_cast<Uint32>(leftMs - 1));
        }
        now = SDL_GetPerformanceCounter();
    }
    deadline_ += period;
}

}  // namespace app
