#include "app/facesculpt/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/facesculpt/autoplay/AutoplayReport.h"
#include "app/facesculpt/autoplay/AutoplayTargets.h"
#include "engine/core/Engine.h"
#include "src/framework/EventManager.h"
#include "src/framework/NumberExtensions.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/ui/screens/TapToStartButton.h"

namespace app {
namespace {

// The player's habits, in frames of 1/60 s, pixels and weight units.
constexpr float kDoneEarlyChance = 0.25f;
constexpr float kRewardChance = 0.5f;
constexpr float kMinDragSpeed = 6.f;
constexpr float kMaxDragSpeed = 16.f;
constexpr float kAimNoise = 4.f;        // per axis: a part finishes within 20 of its target
constexpr float kCloseEnough = 0.5f;    // pixels of drag left: the finger lets go
constexpr float kStrokeShare = 0.2f;    // a stroke's reach, as a share of the shorter side
constexpr int kZoneRetryFrames = 30;    // a zone press that selected nothing is tried again
constexpr int kPressRetryFrames = 180;  // the same for done and continue
constexpr glm::vec2 kFallbackScreen{720.f, 1280.f};  // before the host reported a screen

// The player's own stream, apart from the game's draws from the same seed.
constexpr uint64_t kSeedSalt = 0x9e3779b97f4a7c15ull;

using EndGameCallback = GlobalEvent<EndGameStatus>::Callback;

float ClampWeight(float weight) {
    return std::clamp(weight, 0.f, 100.f);
}

// Pixels of drag that move `weight` by `change` at `unitsPerPixel`; none when it cannot move.
float PixelsFor(float change, float unitsPerPixel) {
    return unitsPerPixel == 0.f ? 0.f : change / unitsPerPixel;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, std::ostream& out, int levels, uint64_t seed)
    : world_(world),
      out_(out),
      levels_(levels),
      random_(seed ^ kSeedSalt),
      pointer_(world.GetInput()) {}

Autoplay::~Autoplay() {
    EventManager::OnEndGame().Unsubscribe(EndGameDelegate());
}

EndGameCallback Autoplay::EndGameDelegate() {
    return EndGameCallback([self = this](EndGameStatus status) { self->OnEndGame(status); });
}

bool Autoplay::Act() {
    if (pointer_.FinishTap()) {
        return true;
    }
    if (!levelManager_) {
        // The hub was emptied with the old scene: hear the new level's end.
        LevelManager* manager = world_.FindObjectOfType<LevelManager>();
        if (!manager) {
            return true;
        }
        OnSceneLoaded(*manager);
    }
    if (levelsPlayed_ >= levels_) {
        pointer_.Release();
        return !CountersStored();
    }
    switch (phase_) {
        case Phase::Start:
            ActStart();
            break;
        case Phase::Play:
            ActPlay();
            break;
        case Phase::Won:
            ActWon();
            break;
        case Phase::Done:
            ActAfterPress(Phase::Play);
            break;
        case Phase::Leaving:
            ActAfterPress(Phase::Won);
            break;
    }
    return true;
}

void Autoplay::OnSceneLoaded(LevelManager& manager) {
    levelManager_ = &manager;
    sceneLoadFrame_ = world_.GetTime().frameCount;
    EventManager::OnEndGame().Unsubscribe(EndGameDelegate());
    EventManager::OnEndGame().Subscribe(EndGameDelegate(), 0);

    engine::GameObject* character = manager.Character().Get();
    controller_ = character ? character->GetComponent<BlendShapeController>()
                            : world_.FindObjectOfType<BlendShapeController>();
    zones_.clear();
    for (BlendInteraction* zone : world_.FindObjectsOfType<BlendInteraction>()) {
        zones_.emplace_back(zone);
    }
    const engine::Input& input = world_.GetInput();
    screen_ = input.ScreenWidth() > 0 && input.ScreenHeight() > 0
                  ? glm::vec2(input.ScreenWidth(), input.ScreenHeight())
                  : kFallbackScreen;
    strokeReach_ = kStrokeShare * std::min(screen_.x, screen_.y);

    // The whole plan is drawn up front, so the draws never depend on timing.
    const int partCount =
        controller_ ? static_cast<int>(controller_->CurrentBlendShapes().size()) : 0;
    phase_ = Phase::Start;
    Wait(10, 40);
    pressDoneEarly_ = random_.Value() < kDoneEarlyChance;
    doneAfterParts_ = random_.Range(0, std::max(partCount - 1, 0));  // at least one part left
    takeReward_ = random_.Value() < kRewardChance;
    dragSpeed_ = random_.Range(kMinDragSpeed, kMaxDragSpeed);
    if (controller_ && controller_->Sensitive() <= 0.f) {
        // Dragging moves nothing: the only way on is the done button.
        pressDoneEarly_ = true;
        doneAfterParts_ = 0;
    }
    aimedPart_ = -1;
    anchor_.reset();
    wasActive_ = false;
}

void Autoplay::OnEndGame(EndGameStatus status) {
    LevelManager* manager = levelManager_.Get();
    if (!manager) {
        return;
    }
    LevelEndReport report;
    report.level = Extensions::SaturatingAdd(manager->Level.Value(), 1);
    report.index = manager->CurrentLevel.Value();
    report.percent = status.percent;
    report.frames = world_.GetTime().frameCount - sceneLoadFrame_;
    out_ << FormatLevelEnd(report) << '\n';
    out_.flush();
    ++levelsPlayed_;
    storedLevelAfterLast_ = report.level;
    phase_ = Phase::Won;
    Wait(30, 90);
}

bool Autoplay::CountersStored() const {
    return levelsPlayed_ == 0 || world_.GetPrefs().GetInt("Level") >= storedLevelAfterLast_;
}

void Autoplay::Wait(int minFrames, int maxFrames) {
    waitFrames_ = random_.Range(minFrames, maxFrames + 1);
}

bool Autoplay::Waiting() {
    if (waitFrames_ <= 0) {
        return false;
    }
    --waitFrames_;
    return true;
}

void Autoplay::ActStart() {
    if (Waiting()) {
        return;
    }
    const TapToStartButton* area = world_.FindObjectOfType<TapToStartButton>();
    if (!area || !area->IsActiveAndEnabled()) {
        return;
    }
    if (std::optional<glm::vec2> point = PressPointOn(area->GetGameObject())) {
        pointer_.Tap(*point);
        phase_ = Phase::Play;
    }
}

void Autoplay::ActPlay() {
    const BlendShapeController* controller = controller_.Get();
    if (!controller) {
        return;
    }
    const int completed = controller->CompletedBlendShapes();
    const bool partsLeft = completed < static_cast<int>(controller->CurrentBlendShapes().size());
    if (pressDoneEarly_ && partsLeft && completed >= doneAfterParts_ && !pointer_.Held() &&
        TapObject("DoneButton")) {
        phase_ = Phase::Done;
        waitFrames_ = kPressRetryFrames;
        return;
    }
    if (controller->IsActive()) {
        wasActive_ = true;
        Drag(*controller);
        return;
    }
    if (pointer_.Held()) {
        pointer_.Release();
        return;
    }
    if (wasActive_) {
        // A part just finished: look at it for a moment before picking the next.
        wasActive_ = false;
        Wait(5, 20);
        return;
    }
    // Play selects the first part itself; zones are for the parts after it.
    if (completed == 0 || Waiting()) {
        return;
    }
    if (PressNextZone()) {
        waitFrames_ = kZoneRetryFrames;
    }
}

void Autoplay::ActAfterPress(Phase retry) {
    if (!Waiting()) {
        phase_ = retry;
    }
}

void Autoplay::Drag(const BlendShapeController& controller) {
    const int index = controller.CurrentIndexShape();
    const BlendShape& part = controller.CurrentBlendShapes().at(static_cast<size_t>(index));
    if (index != aimedPart_) {
        aimedPart_ = index;
        aim_ = {ClampWeight(part.EndWidthValue() + random_.Range(-kAimNoise, kAimNoise)),
                ClampWeight(part.EndHeightValue() + random_.Range(-kAimNoise, kAimNoise))};
    }
    const float sensitive = controller.Sensitive();
    const glm::vec2 need{
        PixelsFor(aim_.x - controller.InputWidth(), sensitive * part.InversionW()),
        PixelsFor(aim_.y - controller.InputHeight(), sensitive * part.InversionH())};
    const float distance = std::hypot(need.x, need.y);
    if (distance < kCloseEnough) {
        pointer_.Release();
        return;
    }
    if (!pointer_.Held()) {
        // The drag counts anywhere on the screen, so press where nothing else reacts.
        if (!anchor_ || !IsFreePressPoint(*anchor_)) {
            anchor_ = FreePressPoint(screen_, strokeReach_);
        }
        if (anchor_) {
            pointer_.Press(*anchor_);
        }
        return;
    }
    const glm::vec2 next = pointer_.Position() + need * (std::min(dragSpeed_, distance) / distance);
    if (std::abs(next.x - anchor_->x) > strokeReach_ ||
        std::abs(next.y - anchor_->y) > strokeReach_) {
        pointer_.Release();  // the finger is at the end of its reach: lift and press again
        return;
    }
    pointer_.MoveTo(next);
}

bool Autoplay::PressNextZone() {
    openZones_.clear();
    for (const engine::Ref<BlendInteraction>& zone : zones_) {
        if (zone && ZonePressPoint(*zone)) {
            openZones_.push_back(zone);
        }
    }
    if (openZones_.empty()) {
        return false;
    }
    const int pick = random_.Range(0, static_cast<int>(openZones_.size()));
    pointer_.Tap(*ZonePressPoint(*openZones_[static_cast<size_t>(pick)]));
    return true;
}

void Autoplay::ActWon() {
    if (pointer_.Held()) {
        pointer_.Release();
        return;
    }
    if (Waiting()) {
        return;
    }
    if (TapObject("ContinueButton")) {
        phase_ = Phase::Leaving;
        waitFrames_ = kPressRetryFrames;
        return;
    }
    if (takeReward_ && TapObject("DoubleButton")) {
        takeReward_ = false;
        Wait(30, 90);  // watch the coins fly
        return;
    }
    if (TapObject("NoThanksButton")) {
        phase_ = Phase::Leaving;
        waitFrames_ = kPressRetryFrames;
    }
}

bool Autoplay::TapObject(const char* name) {
    const engine::GameObject* object = world_.FindObject(name);
    if (!object) {
        return false;
    }
    std::optional<glm::vec2> point = PressPointOn(*object);
    if (!point) {
        return false;
    }
    pointer_.Tap(*point);
    return true;
}

}  // namespace app
