#pragma once
// Ends frames that are never shown (the headless host): nothing swaps or waits for the driver
// there, so Mesa's software renderer would queue frame after frame, megabytes each. At the end
// of each frame this waits for the GPU to finish the frame before, so at most two frames are in
// flight and the CPU still runs ahead by one. Needs the context that made it current; main
// thread only.

#include <GLES3/gl3.h>

namespace app {

class GlFrameFence {
public:
    GlFrameFence() = default;
    ~GlFrameFence();
    GlFrameFence(const GlFrameFence&) = delete;
    GlFrameFence& operator=(const GlFrameFence&) = delete;

    void EndFrame();

private:
    GLsync previous_ = nullptr;
};

}  // namespace app
