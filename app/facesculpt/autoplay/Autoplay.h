#pragma once
// The built-in player of headless runs: it plays whole levels of the level scene through the
// engine's input alone (pointer presses, moves and releases at screen positions, reported
// between frames), as a person would: taps the start area, drags each face part towards its
// target, taps a zone to pick the next part, sometimes presses done early, sometimes takes
// the reward, and moves on to the next level. It reads the game's state to decide what to do
// (weights, targets, sensitivity, inversion, which screen shows) but changes it only through
// the pointer. Its choices come from its own random source, seeded, so a seed and a fresh
// store give the same run.
//
// When a level ends it writes one line to `out` (see AutoplayReport.h). After the last level
// it waits until the level counters have advanced and been stored, then Act returns false.
//
//   app::Autoplay player(world, std::cout, levels, seed);
//   while (player.Act()) world.Step(1.f / 60.f);
//
// Main thread only; `world` and `out` must outlive the player.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/facesculpt/autoplay/AutoplayPointer.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/platform/Random.h"
#include "src/framework/EndGameStatus.h"

namespace engine {
class World;
}
class BlendInteraction;
class BlendShapeController;
class LevelManager;

namespace app {

class Autoplay {
public:
    Autoplay(engine::World& world, std::ostream& out, int levels, uint64_t seed);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Decides and reports this frame's pointer events; call it before every world.Step.
    // False once the levels are played and their counters stored: stop stepping then.
    bool Act();

    int LevelsPlayed() const { return levelsPlayed_; }

private:
    enum class Phase { Start, Play, Done, Won, Leaving };

    // The same delegate every time, so it can be taken off the hub again.
    engine::Delegate<void(EndGameStatus)> EndGameDelegate();
    void OnSceneLoaded(LevelManager& manager);
    void OnEndGame(EndGameStatus status);
    bool CountersStored() const;
    void ActStart();
    void ActPlay();
    void ActWon();
    // Gives a press that changed nothing time to show, then tries again from `retry`.
    void ActAfterPress(Phase retry);
    void Drag(const BlendShapeController& controller);
    bool PressNextZone();
    bool TapObject(const char* name);
    void Wait(int minFrames, int maxFrames);
    bool Waiting();  // counts a waiting frame down; false once the wait is over

    engine::World& world_;
    std::ostream& out_;
    const int levels_;
    engine::Random random_;
    AutoplayPointer pointer_;

    int levelsPlayed_ = 0;
    int storedLevelAfterLast_ = 0;  // "Level" once the last level's counters advanced
    int64_t sceneLoadFrame_ = 0;
    glm::vec2 screen_{0.f};
    float strokeReach_ = 0.f;  // pixels a drag goes from its press before the finger lifts
    engine::Ref<LevelManager> levelManager_;
    engine::Ref<BlendShapeController> controller_;
    std::vector<engine::Ref<BlendInteraction>> zones_;
    std::vector<engine::Ref<BlendInteraction>> openZones_;  // reused buffer

    // This level's plan and progress.
    Phase phase_ = Phase::Start;
    int waitFrames_ = 0;
    bool pressDoneEarly_ = false;
    int doneAfterParts_ = 0;  // finished parts before the early done
    bool takeReward_ = false;
    float dragSpeed_ = 0.f;  // pixels per frame
    int aimedPart_ = -1;
    glm::vec2 aim_{0.f};               // width and height weights aimed at
    std::optional<glm::vec2> anchor_;  // where drags are pressed
    bool wasActive_ = false;
};

}  // namespace app
