#pragma once
// Debug lines: code draws a line for a moment (DrawLine), and a scene that wants to show them
// reads the live ones (Lines) and draws them as an overlay; tests read them the same way. No
// line reaches the normal render path, so a game without an overlay shows nothing.
//
// A line with a duration of 0 lives through the frame it was drawn in; a longer one while the
// game time since it was drawn is below its duration. At most Capacity() lines live at once;
// when the list is full the oldest line gives way. The room is taken on first use and kept,
// so drawing allocates nothing in steady play. The lines live on a hidden object of the world
// they were drawn in ("DebugDraw", kept across scene loads), so another world never sees them.
// Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct DebugLine {
    Vector3 start{0.f};  // world space
    Vector3 end{0.f};
    engine::Color color = engine::Color::White();
    float duration = 0.f;  // seconds of game time; 0: this frame only
    int64_t frame = 0;     // the frame it was drawn in
    float drawnAt = 0.f;   // game time it was drawn at
};

class DebugDraw {
public:
    static constexpr size_t Capacity() { return 256; }

    // Records the line in the current world. A negative or non-finite duration counts as 0.
    static void DrawLine(Vector3 start, Vector3 end, engine::Color color = engine::Color::White(),
                         float duration = 0.f);
    // The lines of the current world that are alive in this frame, oldest first.
    static std::span<const DebugLine> Lines();
    // Forgets every line.
    static void Clear();
};

}  // namespace engine
