#pragma once
// The immediate-mode GUI of one world: a Dear ImGui context fed from the world's input, laid
// out once per frame in the frame's GUI step (after the cameras and the canvases), and drawn
// by a renderer the host holds (none headless without GL: the layout still runs).
//
// Components draw by adding a delegate to OnGui() (bound to themselves, so a destroyed one is
// never called) and calling the functions of Gui.h inside it. While a GUI window lies under a
// new press, the world's input hides the pointer from the game (Input's pointer capture).
//
// A world service: a world's GUI is made with world.Service<ImmediateGui>() (or by the first
// OnGui()) and goes with its world. The current world's GUI is the current one. Main thread
// only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/WorldService.h"
#include "engine/math/Rect.h"

struct ImGuiContext;
struct ImDrawData;

namespace engine {

class World;

namespace detail {
// The window being laid out: its scale, and where its position is written back (Gui.cpp).
struct GuiOpenWindow {
    float scale = 1.f;
    float* x = nullptr;
    float* y = nullptr;
    int scrollViews = 0;  // begun and not yet ended
    // Between BeginFlow and EndFlow: where the flow began, whether a widget was placed yet,
    // and the gap before the next one (GUI pixels; < 0: the style's spacing).
    bool flowing = false;
    bool flowPlaced = false;
    float flowGap = -1.f;
    float flowTop = 0.f;
};
// What Gui.cpp keeps while a frame is laid out; the strings are reused, so a steady frame
// allocates nothing.
struct GuiLayout {
    GuiOpenWindow window;
    std::string label;       // a widget's label as a C string
    std::string windowName;  // "title###id"
};
}  // namespace detail

class ImmediateGui : public WorldService {
public:
    explicit ImmediateGui(World& world);
    ~ImmediateGui() override;
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The current world's GUI; nullptr when there is no world or it has made none.
    static ImmediateGui* Current();

    // The current world's drawers (its GUI is made if it has none), called in the order added
    // inside each frame's layout. std::logic_error when no world exists.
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

    detail::GuiLayout& Layout() { return layout_; }  // for Gui.cpp, inside a frame

private:
    bool CapturesPress(float x, float y) const;
    void FeedInput(int screenWidth, int screenHeight);
    // The frame ended: a window a faulty drawer left open is forgotten. Returns whether there
    // was one.
    bool ForgetOpenWindow();

    World& world_;
    ImGuiContext* context_;
    CallbackList<> drawers_;
    detail::GuiLayout layout_;
    std::vector<Rect> windowRects_;      // of the frame being laid out
    std::vector<Rect> lastWindowRects_;  // of the last frame laid out
    float wheel_ = 0.f;
    bool inFrame_ = false;
    bool framed_ = false;
};

}  // namespace engine
