#pragma once
// The immediate-mode GUI of one world: a Dear ImGui context fed from the world's input, laid
// out once per frame in the frame's GUI step (after the cameras and the canvases), and drawn
// by a renderer the host holds (none headless without GL: the layout still runs).
//
// Components draw by adding a delegate to OnGui() (bound to themselves, so a destroyed one is
// never called) and calling the functions of Gui.h inside it. While a GUI window lies under a
// new press, the world's input hides the pointer from the game (Input's pointer capture).
//
// The world must outlive the GUI. One GUI is current at a time (the last one made and not yet
// destroyed). Main thread only.

#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/math/Rect.h"

struct ImGuiContext;
struct ImDrawData;

namespace engine {

class World;

class ImmediateGui {
public:
    explicit ImmediateGui(World& world);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    static ImmediateGui* Current();  // nullptr when there is none

    // Drawers of every GUI, called in the order added, inside each frame's layout.
    static CallbackList<>& OnGui();

    // Host side, queued for the next frame: wheel steps (positive away from the user) and
    // typed text (UTF-8).
    void AddWheel(float steps);
    void AddText(std::string_view utf8);

    // The frame's GUI step: feeds the input, lays out every drawer over a screen of this size
    // (pixels) and finishes the draw lists. Nothing is laid out on an empty screen.
    void Frame(int screenWidth, int screenHeight);
    bool InFrame() const { return inFrame_; }

    // What the last Frame produced, for the renderer; nullptr before the first frame.
    ImDrawData* DrawData() const;
    // The font atlas as RGBA8, made with the GUI; the renderer uploads it once.
    void FontPixels(const unsigned char*& rgba, int& width, int& height) const;
    void SetFontTexture(void* textureId);

    // Windows laid out in the last frame, in GUI pixels (origin top left, y down).
    const std::vector<Rect>& WindowRects() const { return lastWindowRects_; }
    void RecordWindow(const Rect& rect) { windowRects_.push_back(rect); }

private:
    bool CapturesPress(float x, float y) const;
    void FeedInput(int screenWidth, int screenHeight);

    World& world_;
    ImGuiContext* context_;
    ImmediateGui* previous_;             // the GUI that was current before this one
    std::vector<Rect> windowRects_;      // of the frame being laid out
    std::vector<Rect> lastWindowRects_;  // of the last frame laid out
    float wheel_ = 0.f;
    bool inFrame_ = false;
    bool framed_ = false;
};

}  // namespace engine
