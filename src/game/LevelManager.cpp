#include "src/game/LevelManager.h"

#include <stdexcept>
#include <string>

#include "engine/timers/Timers.h"
#include "src/framework/EventManager.h"
#include "src/framework/NumberExtensions.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/HumanMoving.h"

namespace {

int CheckedLevelCount(size_t count) {
    if (count == 0) {
        throw std::logic_error("LevelManager has no levels");
    }
    return static_cast<int>(count);
}

// index modulo count, into 0..count-1 for negative indexes too.
int Wrap(int index, size_t count) {
    const int n = CheckedLevelCount(count);
    return (index % n + n) % n;
}

void Advance(PrefsValue<int>& currentLevel, PrefsValue<int>& level, size_t levelCount) {
    currentLevel.SetValue(Wrap(Extensions::SaturatingAdd(currentLevel.Value(), 1), levelCount));
    level.SetValue(Extensions::SaturatingAdd(level.Value(), 1));
}

}  // namespace

void LevelManager::Awake() {
    const LevelSO& level = levels_.at(static_cast<size_t>(WrappedCurrentLevel()));
    const engine::Template* character = level.Character();
    if (!character) {
        throw std::invalid_argument("LevelManager: level \"" + level.Name() +
                                    "\" names the character template \"" + level.CharacterName() +
                                    "\", which is not registered");
    }
    engine::GameObject& instance = character->Instantiate();
    character_ = &instance;
    BlendShapeController& controller =
        *engine::Ref<BlendShapeController>(instance.GetComponent<BlendShapeController>());
    controller.Init(levels_.at(static_cast<size_t>(WrappedCurrentLevel())));
    humanMoving_->Init(controller.Body());
}

int LevelManager::WrappedCurrentLevel() {
    const int stored = CurrentLevel.Value();
    const int wrapped = Wrap(stored, levels_.size());
    if (wrapped != stored) {
        CurrentLevel.SetValue(wrapped);
    }
    return wrapped;
}

void LevelManager::EndLevel(EndGameStatus status) {
    if (ended_) {
        return;
    }
    ended_ = true;
    EventManager::OnEndGame().Invoke(status);
    // Not bound to this manager: a scene reload in between must not lose the advance. It
    // captures a weak handle and the count only, and advances whichever manager lives then.
    const size_t levelCount = levels_.size();
    engine::Stream::TimerFrame(2).Subscribe([self = engine::Ref<LevelManager>(this), levelCount] {
        LevelManager* live =
            self && !self->IsDestroying() ? self.Get() : engine::FindObjectOfType<LevelManager>();
        if (live) {
            Advance(live->CurrentLevel, live->Level, levelCount);
            return;
        }
        PrefsValue<int> currentLevel{"CurrentLevel", 0};
        PrefsValue<int> level{"Level", 0};
        Advance(currentLevel, level, levelCount);
    });
}
