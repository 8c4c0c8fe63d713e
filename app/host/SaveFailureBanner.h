#pragma once
// A strip across the top of the window saying that the preference store could not be saved,
// so a player does not lose progress without knowing. Shown once per run, the first time a
// save fails, for kShownFrames frames (or until a save works again); it survives scene loads.
// Main thread only.

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class SaveFailureBanner {
public:
    static constexpr int64_t kShownFrames = 600;

    // After each frame of the window and web hosts. `keepingFails`: the store was saved but
    // keeping it where it outlives the run failed (the browser's storage).
    void Update(engine::World& world, bool keepingFails = false);

    bool Showing() const { return static_cast<bool>(banner_); }

private:
    void Show();

    bool shown_ = false;
    int64_t shownFrames_ = 0;
    engine::Ref<engine::GameObject> banner_;
};

}  // namespace app
