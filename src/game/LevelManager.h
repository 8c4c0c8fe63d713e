#pragma once
// Chooses the level from the stored level index, builds its character and hands it to the
// sculpting controller (with the level end it reports to) and the staging; when the level
// ends, announces the result and, two frames later, advances the stored counters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "src/config/LevelSO.h"
#include "src/framework/EndGameStatus.h"
#include "src/framework/PrefsKeys.h"
#include "src/framework/PrefsValue.h"
#include "src/framework/Singleton.h"

class HumanMoving;

class LevelManager : public Singleton<LevelManager> {
public:
    // Raises OnEndGame, then two frames later advances CurrentLevel (wrapping after the last
    // level) and Level. Acts once per level: later calls are ignored. When the scene goes
    // away before the two frames have passed, the advance happens as this manager is
    // destroyed, so the next scene always builds the next level.
    void EndLevel(EndGameStatus status);

    // The stored counters, each a value of its own (a stored index past the list wraps
    // into it; a negative one reads as 0).
    static PrefsValue<int> CurrentLevelValue() {
        return {PrefsKeys::CurrentLevel, 0, PrefsRange::NonNegative()};
    }
    static PrefsValue<int> LevelValue() { return {PrefsKeys::Level, 0, PrefsRange::NonNegative()}; }

    PrefsValue<int> CurrentLevel = CurrentLevelValue();  // index into the level list
    PrefsValue<int> Level = LevelValue();                // levels finished

    // The level list in play order; must be set before the manager wakes.
    void SetLevels(std::vector<LevelSO> levels) { levels_ = std::move(levels); }
    const std::vector<LevelSO>& Levels() const { return levels_; }
    void SetHumanMoving(engine::Ref<HumanMoving> humanMoving) { humanMoving_ = humanMoving; }
    // The character built for this level; empty before the manager woke.
    engine::Ref<engine::GameObject> Character() const { return character_; }
    // The index into the level list of the level built in this scene; -1 before it is built.
    int PlayedLevel() const { return playedLevel_; }
    // Why this scene's level could not be set up; empty when it was.
    const std::string& SetUpError() const { return setUpError_; }

    // Told, process-wide, when a level cannot be set up, with the error: a host ends the run
    // or shows it rather than leave a scene without a character. Empty by default.
    using FailureHandler = std::function<void(const std::string& error)>;
    static void SetFailureHandler(FailureHandler handler);

protected:
    // Builds the level instead of registering: the manager registers on its first Instance().
    // A level that cannot be set up throws on (the frame loop logs it), after the error is
    // kept in SetUpError and handed to the failure handler.
    void Awake() override;
    void OnDestroy() override;

private:
    // The advance EndLevel owes the store, shared with its timer; applied once.
    struct PendingAdvance {
        size_t levelCount = 0;
        bool due = false;  // EndLevel was called
        bool applied = false;
    };
    void ApplyPendingAdvance();
    void BuildLevel();

    // The stored index wrapped into the level list, as the end of a level wraps it.
    int WrappedCurrentLevel();

    std::vector<LevelSO> levels_;
    engine::Ref<HumanMoving> humanMoving_;
    engine::Ref<engine::GameObject> character_;
    int playedLevel_ = -1;
    std::string setUpError_;
    bool ended_ = false;
    std::shared_ptr<PendingAdvance> pendingAdvance_;
};
