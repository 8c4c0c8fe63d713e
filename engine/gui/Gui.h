#pragma once
// What a GUI drawer calls to lay out its windows (inside ImmediateGui::OnGui() only; elsewhere
// every call throws std::logic_error). Positions and sizes are GUI pixels: origin at the top
// left of the screen, y down, divided by the window's scale. Labels are shown as given;
// an id is what tells two widgets of the same label apart.

#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// The scroll view's sizes as its last layout found them, in GUI pixels.
struct ScrollViewMetrics {
    float contentHeight = 0.f;  // everything laid out inside
    float viewHeight = 0.f;     // the visible part
    float innerMargins = 0.f;   // vertical padding inside the view, top plus bottom
};

class Gui {
public:
    // A window identified by `id` (the title is only shown), with a title strip that drags it.
    // (x, y) is its top-left corner: read when the window appears, written back after a drag.
    // `titleHeight` is the height of the title strip; `scale` scales the whole window, text
    // included. Always pair with EndWindow.
    static void BeginWindow(int id, std::string_view title, float& x, float& y, float width,
                            float height, float titleHeight, float scale);
    static void EndWindow();

    // Text size of what follows in the current window, in unscaled pixels.
    static void SetFontSize(float pixels);

    // A vertical scroll view filling the window's width, leaving `reservedBelow` GUI pixels
    // under it. `scroll` is its offset: a y past the end scrolls to the end. Pair with
    // EndScrollView, which writes the offset back.
    static void BeginScrollView(Vector2& scroll, float reservedBelow);
    static ScrollViewMetrics EndScrollView(Vector2& scroll);

    static void Label(std::string_view text, Color color);
    // Text in the colour PushTextColor set last (the style's without one).
    static void Text(std::string_view text);
    // `badge` in a box at the right edge of the row just laid out, after a flexible gap.
    static void Badge(std::string_view badge);
    // The colour of the text that follows, until the matching PopTextColor. A list of many
    // rows pushes one per run of rows of the same colour, not one per row.
    static void PushTextColor(Color color);
    static void PopTextColor();

    // A list of `count` rows of `rowHeight` GUI pixels each (spacing below included) of which
    // only those in view are laid out: `drawRow(row)` is called for each of them, in order,
    // with the cursor at the row's top. The list takes its full height, so the scroll view
    // around it scrolls as if every row were there.
    static void ClippedRows(int count, float rowHeight, Delegate<void(int)> drawRow);
    // True in the frame it is clicked. The tooltip shows while the pointer rests on it.
    static bool Button(std::string_view label, std::string_view tooltip = {});
    // A check box that edits `value`; true in the frame it changed.
    static bool Toggle(std::string_view label, bool& value, std::string_view tooltip = {});
    // A horizontal slider over [min, max] filling the row, its label to the right; `format` is
    // printf's for the value shown inside ("%.0f"). True while a drag or a typed value changed
    // `value` this frame; `released`, when given, tells whether a drag that changed it ended.
    static bool Slider(std::string_view label, float& value, float min, float max,
                       const char* format = "%.1f", bool* released = nullptr);

    // The next widget goes on the same row, `gap` GUI pixels after the last one (< 0: the
    // style's spacing).
    static void SameLine(float gap = -1.f);
    // Buttons and toggles between BeginFlow and EndFlow go left to right, each after the last
    // with the style's spacing (or the gap FlowGap sets for the next one), and start a new row
    // when one would run past the window's right edge. EndFlow returns the rows' height in GUI
    // pixels, spacing below included.
    static void BeginFlow();
    static void FlowGap(float gap);
    static float EndFlow();
    // Height of one row of widgets (a button or toggle) and of one line of text in the current
    // font, spacing below included, in GUI pixels.
    static float RowHeight();
    static float TextRowHeight();
    // A line over everything, outside any window (debug overlays): from `from` to `to` in GUI
    // pixels, `thickness` pixels wide.
    static void OverlayLine(Vector2 from, Vector2 to, Color color, float thickness = 2.f);
};

}  // namespace engine
