#pragma once
// The current world's rendering resolution: the screen's size (as the host reports it to
// Input) until SetRenderingResolution chooses another, e.g. a reduced one on a slow phone.
// The host renders at this size and scales the image to the screen. Each world keeps its
// own; every call throws std::logic_error when no world exists. Main thread only.

namespace engine {

class Display {
public:
    static int RenderingWidth();
    static int RenderingHeight();
    // Throws std::invalid_argument naming the values when a side is not positive.
    static void SetRenderingResolution(int width, int height);
    // Back to the screen's size.
    static void ResetRenderingResolution();
};

}  // namespace engine
