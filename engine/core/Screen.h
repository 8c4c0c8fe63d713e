#pragma once
// The screen of the current world as the host reports it to Input: size in pixels and density
// in dots per inch. The window reports its display's density; a headless run reports what
// --dpi says, 0 by default. A density of 0 means the platform reports none, and readers fall
// back to a density of their own. Values change at the frame's input phase. Main thread only.

#include "engine/core/World.h"

namespace engine {

class Screen {
public:
    static int Width() { return World::Current().GetInput().ScreenWidth(); }
    static int Height() { return World::Current().GetInput().ScreenHeight(); }
    static float Dpi() { return World::Current().GetInput().Dpi(); }
};

}  // namespace engine
