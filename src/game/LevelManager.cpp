/*
 * Awake builds the level from the stored index and wires the sculpting controller's level end to
 * EndLevel. EndLevel raises the event at once but only records the counter advance in a
 * PendingAdvance, which the two-frame timer and OnDestroy share; whichever comes first applies it.
 * SetLevels and SetHumanMoving must run before Awake, because BuildLevel uses both.
 */
#include "src/game/LevelManager.h"

#include <stdexcept>
#include <string>

#include "engine/timers/Timers.h"
#include "src/framework/EventManager.h"
#include "src/framework/NumberExtensions.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/HumanMoving.h"

namespace {

// An empty list would make Wrap divide by zero; the exception names the cause instead and, during
// Awake, reaches the failure handler.
int CheckedLevelCount(size_t count) {
    if (count == 0) {
        throw std::logic_error("LevelManager has no levels");
    }
    return static_cast<int>(count);
}

// index modulo count, into 0..count-1 for negative indexes too.
int Wrap(int index, size_t count) {
    const int n = CheckedLevelCount(count);
    // With 5 levels, 7 gives 2. For -1 the remainder is -1, adding 5 gives 4, and the second
    // modulo keeps it at 4.
    return (index % n + n) % n;
}

// Only the index wraps; the finished count keeps growing. With 3 levels, an index of 2 and a count
// of 7 become 0 and 8.
void Advance(PrefsValue<int>& currentLevel, PrefsValue<int>& level, size_t levelCount) {
    currentLevel.SetValue(Wrap(Extensions::SaturatingAdd(currentLevel.Value(), 1), levelCount));
    level.SetValue(Extensions::SaturatingAdd(level.Value(), 1));
}

// A function-local static is built on first use, so a handler can be set however early the caller
// runs.
LevelManager::FailureHandler& Failures() {
    static LevelManager::FailureHandler handler;
    return handler;
}

}  // namespace

void LevelManager::SetFailureHandler(FailureHandler handler) {
    Failures() = std::move(handler);
}

void LevelManager::Awake() {
    CurrentLevel.ReserveKey();
    Level.ReserveKey();
    pendingAdvance_ = std::make_shared<PendingAdvance>();  // made here: EndLevel is in play
    try {
        BuildLevel();
    } catch (const std::exception& error) {
        setUpError_ = error.what();
        if (Failures()) {
            Failures()(setUpError_);
        }
        // A bare throw passes on the original exception with its own type.
        throw;
    }
}

void LevelManager::BuildLevel() {
    const int index = WrappedCurrentLevel();
    const LevelSO& level = levels_.at(static_cast<size_t>(index));
    const engine::Template* character = level.Character();
    if (!character) {
        throw std::invalid_argument("LevelManager: level \"" + level.Name() +
                                    "\" names the character template \"" + level.CharacterName() +
                                    "\", which is not registered");
    }
    engine::GameObject& instance = character->Instantiate();
    // Both are recorded before the controller is initialised, so they are already set if a later
    // step throws.
    character_ = &instance;
    playedLevel_ = index;
    BlendShapeController& controller =
        *engine::Ref<BlendShapeController>(instance.GetComponent<BlendShapeController>());
    controller.Init(levels_.at(static_cast<size_t>(WrappedCurrentLevel())));
    controller.SetLevelEnd(
        engine::Delegate<void(EndGameStatus)>::Bind<&LevelManager::EndLevel>(this));
    humanMoving_->Init(controller.Body());
}

int LevelManager::WrappedCurrentLevel() {
    const int stored = CurrentLevel.Value();
    const int wrapped = Wrap(stored, levels_.size());
    // The store is written only when the index was out of range: 12 with 5 levels is stored back
    // as 2.
    if (wrapped != stored) {
        CurrentLevel.SetValue(wrapped);
    }
    return wrapped;
}

void LevelManager::EndLevel(EndGameStatus status) {
    if (ended_) {
        return;
    }
    // Set before the event is raised, so a listener that calls EndLevel again returns at once.
    ended_ = true;
    if (!pendingAdvance_) {  // a manager that never woke
        pendingAdvance_ = std::make_shared<PendingAdvance>();
    }
    // The advance is made due before Invoke: if a listener brings the manager down, OnDestroy
    // still applies it. The count is copied because the timer may have to wrap the index without
    // the manager.
    pendingAdvance_->levelCount = levels_.size();
    pendingAdvance_->due = true;
    EventManager::OnEndGame().Invoke(status);
    // Not bound to this manager: it captures a weak handle and the shared advance only. A
    // manager destroyed before the timer fires has applied the advance in its OnDestroy.
    engine::Stream::TimerFrame(2).Subscribe(
        [self = engine::Ref<LevelManager>(this), pending = pendingAdvance_] {
            if (self) {
                self->ApplyPendingAdvance();
            } else if (!pending->applied) {  // a manager that never woke has no OnDestroy
                pending->applied = true;
                PrefsValue<int> currentLevel = CurrentLevelValue();
                PrefsValue<int> level = LevelValue();
                Advance(currentLevel, level, pending->levelCount);
            }
        });
}

void LevelManager::OnDestroy() {
    ApplyPendingAdvance();
}

void LevelManager::ApplyPendingAdvance() {
    // Nothing is owed when the level never ended, so leaving a scene midway keeps the counters;
    // nothing is left to do when the other path came first.
    if (!pendingAdvance_ || !pendingAdvance_->due || pendingAdvance_->applied) {
        return;
    }
    pendingAdvance_->applied = true;
    Advance(CurrentLevel, Level, pendingAdvance_->levelCount);
}
