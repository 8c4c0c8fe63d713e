/*
 * Keeps the debug lines in a capped list on a component in the current world. Drawing, reading and
 * clearing look that component up through a ref held by a world service, and search the world when
 * the ref is empty. Drawing alone creates the component. Expired lines are dropped lazily, when a
 * line is added or the list is read.
 */
#include "engine/debugdraw/DebugDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/WorldService.h"

namespace engine {
namespace {

// The current world's lines, on an object made at the first line drawn in that world.
class DebugLines : public Component {
public:
    DebugLines() { lines_.reserve(DebugDraw::Capacity()); }

    void Add(const DebugLine& line) {
        DropExpired();
        // Expired lines went first, so a dead one never costs a live one its place. New lines join
        // at the back, so the front is the oldest.
        if (lines_.size() == DebugDraw::Capacity()) {
            lines_.erase(lines_.begin());
        }
        lines_.push_back(line);
    }
    std::span<const DebugLine> Live() {
        DropExpired();
        return lines_;
    }
    void Clear() { lines_.clear(); }

private:
    void DropExpired() {
        const int64_t frame = Time::FrameCount();
        const float now = Time::GameTime();
        std::erase_if(lines_, [frame, now](const DebugLine& line) {
            // With duration 0.5, a line drawn at game time 2.0 goes at 2.5.
            return line.frame != frame && now - line.drawnAt >= line.duration;
        });
    }

    std::vector<DebugLine> lines_;
};

// Where a world keeps its lines' component, so that drawing needs no search.
struct DebugLinesCache : WorldService {
    explicit DebugLinesCache(World&) {}
    Ref<DebugLines> lines;
};

DebugLines* Find() {
    Ref<DebugLines>& cached = World::Current().Service<DebugLinesCache>().lines;
    if (DebugLines* lines = cached.Get()) {
        return lines;
    }
    cached = FindObjectOfType<DebugLines>();
    return cached.Get();
}

DebugLines& FindOrMake() {
    if (DebugLines* lines = Find()) {
        return *lines;
    }
    GameObject& object = GameObject::Create("DebugDraw");
    object.DontDestroyOnLoad();
    return object.AddComponent<DebugLines>();
}

}  // namespace

void DebugDraw::DrawLine(Vector3 start, Vector3 end, engine::Color color, float duration) {
    // NaN or infinity would make the expiry test false for good.
    if (!std::isfinite(duration) || duration < 0.f) {
        duration = 0.f;
    }
    FindOrMake().Add({start, end, color, duration, Time::FrameCount(), Time::GameTime()});
}

std::span<const DebugLine> DebugDraw::Lines() {
    DebugLines* lines = Find();
    return lines ? lines->Live() : std::span<const DebugLine>{};
}

void DebugDraw::Clear() {
    if (DebugLines* lines = Find()) {
        lines->Clear();
    }
}

}  // namespace engine
