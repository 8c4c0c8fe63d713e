/*
 * Draws windows, widgets, scroll views and flows through ImGui for callers that give sizes in
 * unscaled units. BeginWindow multiplies these by the window's scale, and what is reported back to
 * the caller is divided by it again. The open window's state lives in the layout of the current
 * ImmediateGui and is shared by the calls between BeginWindow and EndWindow. Windows do not nest,
 * scroll views must close before their window does, and calls out of this order throw
 * std::logic_error.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/gui/ImmediateGui.h"

namespace engine {
namespace {

// ImGui's built-in font is drawn at this size; other sizes scale it.
constexpr float kBaseFontPixels = 13.f;

// Past the end of any list: a larger offset overflows ImGui's rounding.
constexpr float kFarthestScroll = 1e8f;

// Throws when there is no GUI at all as well as when one exists but is between frames.
ImmediateGui& RequireFrame(const char* call) {
    ImmediateGui* gui = ImmediateGui::Current();
    if (!gui || !gui->InFrame()) {
        throw std::logic_error(std::string("Gui::") + call +
                               " is called outside the immediate GUI step");
    }
    return *gui;
}

// What the GUI being laid out keeps, for the helpers below (called only from a Gui function
// that passed RequireFrame).
detail::GuiLayout& Layout() {
    return RequireFrame("Layout").Layout();
}

// The stored pointer to the caller's x doubles as the open flag: BeginWindow sets it and
// EndWindow's reset clears it.
detail::GuiOpenWindow& RequireWindow(const char* call) {
    detail::GuiOpenWindow& window = RequireFrame(call).Layout().window;
    if (!window.x) {
        throw std::logic_error(std::string("Gui::") + call + " is called outside a window");
    }
    return window;
}

ImVec4 ToImVec4(Color color) {
    return ImVec4(color.r, color.g, color.b, color.a);
}

// ImGui's labels are C strings, and "##" ends the shown part: both fit in this buffer, reused.
const char* WidgetLabel(std::string_view label) {
    // The returned pointer holds until the next call, which overwrites the buffer, so use one
    // label before asking for another.
    std::string& buffer = Layout().label;
    buffer.assign(label);
    return buffer.c_str();
}

void Tooltip(std::string_view tooltip) {
    // The hover test concerns the item submitted last, so this must directly follow its widget.
    if (!tooltip.empty() && ImGui::IsItemHovered()) {
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(tooltip.data(), tooltip.data() + tooltip.size());
        ImGui::EndTooltip();
    }
}

// In a flow, puts the next widget of `width` (window pixels) after the last one when it fits
// before the window's right edge; otherwise ImGui starts it on a new row.
void PlaceInFlow(float width) {
    detail::GuiOpenWindow& window = Layout().window;
    if (!window.flowing) {
        return;
    }
    const float gap =
        window.flowGap < 0.f ? ImGui::GetStyle().ItemSpacing.x : window.flowGap * window.scale;
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    // If the last item ends at 200, with a gap of 8 and a width of 60, the widget needs 268 and
    // joins the row when the right edge is 300. The first widget of a flow skips this, since the
    // last item then lies before the flow.
    if (window.flowPlaced && ImGui::GetItemRectMax().x + gap + width <= right) {
        ImGui::SameLine(0.f, gap);
    }
    window.flowPlaced = true;
    // A FlowGap applies to one widget; a negative value means the style's spacing again.
    window.flowGap = -1.f;
}

float TextWidth(const char* label) {
    return ImGui::CalcTextSize(label, nullptr, /*hide_text_after_double_hash=*/true).x;
}

}  // namespace

void Gui::BeginWindow(int id, std::string_view title, float& x, float& y, float width, float height,
                      float titleHeight, float scale) {
    detail::GuiLayout& layout = RequireFrame("BeginWindow").Layout();
    if (layout.window.x) {
        throw std::logic_error("Gui::BeginWindow is called inside another window");
    }
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0.f)) {
        throw std::invalid_argument("Gui::BeginWindow needs a positive scale, not " +
                                    std::to_string(scale));
    }
    // "title###id": ImGui shows the title and identifies the window by the id alone.
    std::string& name = layout.windowName;  // reused: a steady frame allocates nothing
    name.assign(title);
    name += "###";
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", id);
    name += digits;
    // The position applies just when the window appears, so the player can drag it afterwards,
    // while the size is imposed each frame.
    ImGui::SetNextWindowPos(ImVec2(x * scale, y * scale), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(std::max(width, 1.f) * scale, std::max(height, 1.f) * scale),
                             ImGuiCond_Always);
    // The title strip is the font's height plus the frame padding above and below it.
    const ImGuiStyle& style = ImGui::GetStyle();
    // With a title height of 20, a font size of 13 and a scale of 2, this gives (40 - 26) * 0.5 =
    // 7 pixels above and below the title.
    const float padding =
        std::max((titleHeight * scale - ImGui::GetFontSize() * scale) * 0.5f, 0.f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(style.FramePadding.x, padding));
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                     ImGuiWindowFlags_NoScrollWithMouse);
    // Popped right after Begin so that the widgets inside keep the normal frame padding.
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(scale);
    // Keeps the addresses of the caller's x and y, which must stay valid until EndWindow writes
    // the dragged position through them.
    layout.window = {scale, &x, &y, 0};
}

void Gui::EndWindow() {
    detail::GuiOpenWindow& window = RequireWindow("EndWindow");
    ImmediateGui& gui = RequireFrame("EndWindow");
    if (window.scrollViews != 0) {
        throw std::logic_error("Gui::EndWindow is called with a scroll view still open");
    }
    // Read before End, while this window is still ImGui's current one. The recorded rectangle
    // stays in pixels; the caller's x and y are divided by the scale.
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    gui.RecordWindow({position.x, position.y, size.x, size.y});
    *window.x = position.x / window.scale;
    *window.y = position.y / window.scale;
    ImGui::End();
    window = {};
}

void Gui::SetFontSize(float pixels) {
    detail::GuiOpenWindow& window = RequireWindow("SetFontSize");
    // At scale 2, a request for 26 pixels gives a font scale of 2 * 26 / 13 = 4. BeginWindow sets
    // the scale anew, so this does not carry over to the next frame.
    ImGui::SetWindowFontScale(window.scale * std::max(pixels, 1.f) / kBaseFontPixels);
}

void Gui::BeginScrollView(Vector2& scroll, float reservedBelow) {
    detail::GuiOpenWindow& window = RequireWindow("BeginScrollView");
    // A negative child height tells ImGui to leave that many pixels free below the view; 0 fills
    // the rest of the window.
    const float below = std::max(reservedBelow, 0.f) * window.scale;
    ImGui::BeginChild("scroll", ImVec2(0.f, -below), true);
    ++window.scrollViews;
    // The caller's offset wins when it changed since the view last reported it (a jump to the
    // end), unless the player moved the view meanwhile (the wheel, a drag): the player wins.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    // The value is in the child's own storage, written by EndScrollView. A new view has none and
    // reads 0, so a nonzero starting offset is applied. Later, if 120 was reported and the caller
    // now asks for 500, the view jumps, unless the wheel has already moved it to 150.
    const float reported = storage->GetFloat(ImGui::GetID("reported"), 0.f);
    const float wanted = scroll.y * window.scale;
    if (wanted != reported && ImGui::GetScrollY() == reported) {
        // Clamped to the end when it applies, next frame; ImGui rounds it through an int.
        ImGui::SetScrollY(std::min(wanted, kFarthestScroll));
    }
    // Groups the content so that EndScrollView can measure it as a single item.
    ImGui::BeginGroup();
}

ScrollViewMetrics Gui::EndScrollView(Vector2& scroll) {
    detail::GuiOpenWindow& window = RequireWindow("EndScrollView");
    if (window.scrollViews == 0) {
        throw std::logic_error("Gui::EndScrollView is called without a scroll view");
    }
    --window.scrollViews;
    // Closing the group makes the whole content the last item, whose height is read below.
    ImGui::EndGroup();
    const float scale = window.scale;
    ScrollViewMetrics metrics;
    metrics.contentHeight = ImGui::GetItemRectSize().y / scale;
    metrics.viewHeight = ImGui::GetWindowHeight() / scale;
    metrics.innerMargins = ImGui::GetStyle().WindowPadding.y * 2.f / scale;
    const float offset = ImGui::GetScrollY();
    // Stored before EndChild, while the child's storage is current, and in raw pixels so that
    // BeginScrollView can compare it exactly with ImGui's offset.
    ImGui::GetStateStorage()->SetFloat(ImGui::GetID("reported"), offset);
    scroll = {ImGui::GetScrollX() / scale, offset / scale};
    ImGui::EndChild();
    return metrics;
}

void Gui::Label(std::string_view text, Color color) {
    RequireWindow("Label");
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(color));
    // Takes a character range, so the text needs no terminating null and a percent sign is printed
    // as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void Gui::Text(std::string_view text) {
    RequireWindow("Text");
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void Gui::Badge(std::string_view badge) {
    RequireWindow("Badge");
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 badgeSize = ImGui::CalcTextSize(badge.data(), badge.data() + badge.size());
    const float right = ImGui::GetWindowContentRegionMax().x;
    // Right-aligns the box, but never over the item before it. With a right edge of 300, text of
    // 40 and padding of 4, it starts at 252; if the last item ends at 270 and the spacing is 8, it
    // starts at 278 instead.
    ImGui::SameLine(
        std::max(right - badgeSize.x - style.FramePadding.x * 2.f,
                 ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x + style.ItemSpacing.x));
    // The row's height in the window serves as the id, so equal badges on different rows do not
    // clash.
    ImGui::PushID(static_cast<int>(ImGui::GetCursorPosY()));
    ImGui::Button(WidgetLabel(badge));  // a box: it does nothing when clicked
    ImGui::PopID();
}

void Gui::PushTextColor(Color color) {
    RequireWindow("PushTextColor");
    // Stays in force until the matching PopTextColor, which belongs in the same window.
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(color));
}

void Gui::PopTextColor() {
    RequireWindow("PopTextColor");
    ImGui::PopStyleColor();
}

void Gui::ClippedRows(int count, float rowHeight, Delegate<void(int)> drawRow) {
    detail::GuiOpenWindow& window = RequireWindow("ClippedRows");
    // An empty list returns before the row height is checked, so it accepts any height.
    if (count <= 0) {
        return;
    }
    if (!(rowHeight > 0.f)) {
        throw std::invalid_argument("Gui::ClippedRows needs a positive row height, not " +
                                    std::to_string(rowHeight));
    }
    const float height = rowHeight * window.scale;
    ImGuiListClipper clipper;
    clipper.Begin(count, height);
    while (clipper.Step()) {
        // Read again for each range, since the clipper moves the cursor to where the range begins.
        const float top = ImGui::GetCursorPosY();
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            // Places rows by index, so one that draws taller or shorter than rowHeight does not
            // shift the next. In a range starting at row 10 with a height of 20, row 12 goes at
            // top + 40.
            ImGui::SetCursorPosY(top + static_cast<float>(row - clipper.DisplayStart) * height);
            drawRow(row);
        }
    }
}

bool Gui::Button(std::string_view label, std::string_view tooltip) {
    RequireWindow("Button");
    const char* text = WidgetLabel(label);
    // Must come before the button and match the width ImGui will give it: the text plus padding on
    // both sides.
    PlaceInFlow(TextWidth(text) + ImGui::GetStyle().FramePadding.x * 2.f);
    const bool pressed = ImGui::Button(text);
    Tooltip(tooltip);
    return pressed;
}

bool Gui::Toggle(std::string_view label, bool& value, std::string_view tooltip) {
    RequireWindow("Toggle");
    const char* text = WidgetLabel(label);
    const float textWidth = TextWidth(text);
    // A checkbox is a square of the frame height, followed by a gap and the text. A label with no
    // visible part, such as "##id", counts the square alone.
    PlaceInFlow(ImGui::GetFrameHeight() +
                (textWidth > 0.f ? ImGui::GetStyle().ItemInnerSpacing.x + textWidth : 0.f));
    const bool changed = ImGui::Checkbox(text, &value);
    Tooltip(tooltip);
    return changed;
}

bool Gui::Slider(std::string_view label, float& value, float min, float max, const char* format,
                 bool* released) {
    RequireWindow("Slider");
    // The clamp flag holds typed values to the range too, not just dragged ones.
    const bool changed = ImGui::SliderFloat(WidgetLabel(label), &value, min, max, format,
                                            ImGuiSliderFlags_AlwaysClamp);
    // Set for the one frame in which an edit ends, so a caller can act once instead of at each
    // step of a drag.
    if (released) {
        *released = ImGui::IsItemDeactivatedAfterEdit();
    }
    return changed;
}

void Gui::SameLine(float gap) {
    detail::GuiOpenWindow& window = RequireWindow("SameLine");
    // ImGui reads -1 as its default spacing, whereas a gap of 0 really puts the items edge to
    // edge.
    ImGui::SameLine(0.f, gap < 0.f ? -1.f : gap * window.scale);
}

void Gui::BeginFlow() {
    detail::GuiOpenWindow& window = RequireWindow("BeginFlow");
    if (window.flowing) {
        throw std::logic_error("Gui::BeginFlow is called inside another flow");
    }
    window.flowing = true;
    window.flowPlaced = false;
    window.flowGap = -1.f;
    // EndFlow subtracts this to get the height the flow took.
    window.flowTop = ImGui::GetCursorPosY();
}

void Gui::FlowGap(float gap) {
    detail::GuiOpenWindow& window = RequireWindow("FlowGap");
    // Kept unscaled, as PlaceInFlow applies the scale. Outside a flow it has no effect, since
    // BeginFlow resets it.
    window.flowGap = gap;
}

float Gui::EndFlow() {
    detail::GuiOpenWindow& window = RequireWindow("EndFlow");
    if (!window.flowing) {
        throw std::logic_error("Gui::EndFlow is called without a flow");
    }
    window.flowing = false;
    // If the cursor went from 40 to 88 at scale 2, the result is 24, including the spacing after
    // the last row.
    return (ImGui::GetCursorPosY() - window.flowTop) / window.scale;
}

float Gui::RowHeight() {
    detail::GuiOpenWindow& window = RequireWindow("RowHeight");
    // Follows the font scale in force, so ask again after SetFontSize.
    return ImGui::GetFrameHeightWithSpacing() / window.scale;
}

float Gui::TextRowHeight() {
    detail::GuiOpenWindow& window = RequireWindow("TextRowHeight");
    return ImGui::GetTextLineHeightWithSpacing() / window.scale;
}

void Gui::OverlayLine(Vector2 from, Vector2 to, Color color, float thickness) {
    // Needs a frame but no window: the coordinates and thickness are screen pixels with no scale
    // applied, and the line is drawn over the windows.
    RequireFrame("OverlayLine");
    ImGui::GetForegroundDrawList()->AddLine(ImVec2(from.x, from.y), ImVec2(to.x, to.y),
                                            ImGui::ColorConvertFloat4ToU32(ToImVec4(color)),
                                            thickness);
}

}  // namespace engine
