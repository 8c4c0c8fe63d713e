/*
 * Turns game events into one-shot effects, vibration pulses and one looping drag sound. Awake
 * fetches the world's mixer and vibration and subscribes the handlers to the wired buttons and
 * toggles, the global events and, last, the level's character. From then on most handlers play a
 * clip through the effects source, while LateUpdate drives the drag loop from the input and from
 * the match that OnSlider last stored. The wiring must be set before Awake runs, because the
 * toggles and buttons are subscribed there and nowhere else.
 */
#include "content/level/LevelSounds.h"

#include <algorithm>

#include "content/character_template/CharacterRig.h"
#include "engine/core/Engine.h"
#include "engine/haptics/Vibration.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "src/economy/CoinsTakeUIManager.h"
#include "src/framework/EventManager.h"
#include "src/framework/PrefsKeys.h"
#include "src/framework/PrefsValue.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendInteraction.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/sculpting/InputController.h"
#include "src/ui/widgets/SettingToggle.h"

namespace {

// The drag loop's pitch from the part's match: low and dull far off, brighter near the target.
constexpr float kDragPitchAtZero = 0.75f;
constexpr float kDragPitchAtFull = 1.3f;
// Coins arriving within this time of each other are one burst, each clink a step higher.
constexpr float kClinkBurstSeconds = 0.6f;
constexpr float kClinkPitchStep = 0.06f;
// The top of the climb: 12 steps of 0.06 give a pitch of 1.72, and further coins in the burst stay
// there.
constexpr int kClinkSteps = 12;

}  // namespace

void LevelSounds::Awake() {
    engine::World& world = engine::World::Current();
    mixer_ = &world.Service<engine::AudioMixer>();
    vibration_ = &world.Service<engine::Vibration>();
    // The setting stores "on" while the mixer takes "muted", hence the negation, here and in
    // OnSoundToggle.
    mixer_->SetMuted(!PrefsValue<bool>(PrefsKeys::SoundOn, true).Value());
    vibration_->SetEnabled(PrefsValue<bool>(PrefsKeys::VibrationOn, true).Value());

    using Self = LevelSounds;
    if (wiring_.soundToggle) {
        wiring_.soundToggle->OnToggle() +=
            engine::Delegate<void(bool)>::Bind<&Self::OnSoundToggle>(this);
    }
    if (wiring_.vibrationToggle) {
        wiring_.vibrationToggle->OnToggle() +=
            engine::Delegate<void(bool)>::Bind<&Self::OnVibrationToggle>(this);
    }
    for (const engine::Ref<engine::Button>& button : wiring_.clickButtons) {
        button->OnClick() += engine::Delegate<void()>::Bind<&Self::OnClick>(this);
    }
    for (const engine::Ref<engine::Button>& button : wiring_.purchaseButtons) {
        button->OnClick() += engine::Delegate<void()>::Bind<&Self::OnPurchase>(this);
    }
    EventManager::OnStartGame().Subscribe(engine::Delegate<void()>::Bind<&Self::OnStartGame>(this));
    EventManager::OnEndGame().Subscribe(
        engine::Delegate<void(EndGameStatus)>::Bind<&Self::OnEndGame>(this));
    EventManager::OnClickDoneButton() += engine::Delegate<void()>::Bind<&Self::OnDone>(this);
    EventManager::OnSliderValueChange() +=
        engine::Delegate<void(float, engine::Color)>::Bind<&Self::OnSlider>(this);
    if (CoinsTakeUIManager::InstanceIsNotNull()) {
        CoinsTakeUIManager::Instance()->OnCoinArrived() +=
            engine::Delegate<void(int)>::Bind<&Self::OnCoinArrived>(this);
    }

    // The character comes last because it may be absent. The early return below then skips the
    // part and zone sounds alone: buttons, toggles, coins and the win are already hooked up.
    // controller_ and input_ stay null, which UpdateDrag reads as not dragging.
    const engine::Ref<LevelManager> levelManager = LevelManager::Instance();
    const engine::Ref<engine::GameObject> character =
        levelManager ? levelManager->Character() : engine::Ref<engine::GameObject>();
    const CharacterRig* rig = character ? character->GetComponent<CharacterRig>() : nullptr;
    if (!rig || !rig->Parts().controller) {
        return;  // LevelCharacterBinding has said so: the level has no character
    }
    controller_ = rig->Parts().controller;
    input_ = controller_->GetComponent<InputController>();
    controller_->OnPartFinished() += engine::Delegate<void(int)>::Bind<&Self::OnPartFinished>(this);
    for (const engine::Ref<BlendInteraction>& zone : rig->Parts().zones) {
        zone->OnInteract() += engine::Delegate<void(int)>::Bind<&Self::OnZoneTap>(this);
    }
}

void LevelSounds::LateUpdate() {
    UpdateDrag();
}

// Fades the loop in and out instead of switching it, by moving dragLevel_ a little every frame.
// The source runs while the level is above zero and stops once it is back at zero, so letting go
// and dragging again within the fade continues the same loop.
void LevelSounds::UpdateDrag() {
    engine::AudioSource* drag = wiring_.drag.Get();
    if (!drag) {
        return;
    }
    // The pointer has to be moving: a finger held still gives a zero delta, and the loop fades out
    // under it.
    const bool dragging = controller_ && controller_->IsActive() && input_ &&
                          input_->DeltaClick() != engine::Vector2(0.f);
    // The share of the whole fade that this frame covers: a frame of 0.03 s moves the level by
    // 0.25, so silence to full takes four such frames. Unscaled time keeps the fade going when the
    // game's time is slowed or stopped.
    const float step = engine::Time::UnscaledDeltaTime() / DragFadeSeconds;
    dragLevel_ = std::clamp(dragLevel_ + (dragging ? step : -step), 0.f, 1.f);
    // The exact comparison works because clamp returns its lower bound itself once the level would
    // drop below it.
    if (dragLevel_ == 0.f) {
        if (drag->IsPlaying()) {
            drag->Stop();
        }
        return;
    }
    drag->SetVolume(DragVolume * dragLevel_);
    // Linear in the match: 0 gives 0.75, 50 gives 1.025 and 100 gives 1.3. Volume and pitch are
    // set before Play, so a starting loop does not begin with the values of the previous drag.
    drag->SetPitch(kDragPitchAtZero + (kDragPitchAtFull - kDragPitchAtZero) * match_ / 100.f);
    if (!drag->IsPlaying()) {
        drag->Play();
    }
}

void LevelSounds::PlayEffect(const engine::AudioClipRef& clip, float volume, float pitch) {
    // Without an effects source the level plays no one-shots, but the callers' vibration pulses
    // still happen.
    if (engine::AudioSource* effects = wiring_.effects.Get()) {
        effects->PlayOneShot(clip, volume, pitch);
    }
}

void LevelSounds::OnZoneTap(int /*index*/) {
    PlayEffect(clips_.tap);
}

void LevelSounds::OnPartFinished(int /*index*/) {
    PlayEffect(clips_.chime);
    vibration_->Pulse(PartFinishedPulseMs);
}

void LevelSounds::OnSlider(float match, engine::Color /*color*/) {
    // The clamp keeps the drag pitch between its two end values whatever the slider event carries.
    match_ = std::clamp(match, 0.f, 100.f);
}

void LevelSounds::OnDone() {
    PlayEffect(clips_.done);
}

void LevelSounds::OnStartGame() {
    PlayEffect(clips_.click);  // the tap-to-start area
}

void LevelSounds::OnEndGame(EndGameStatus status) {
    if (status.win) {
        PlayEffect(clips_.fanfare);
        vibration_->Pulse(WinPulseMs);
    }
}

// Raises the pitch coin by coin within a burst. The time is measured from the previous coin, not
// from the first, so a steady stream counts as one burst however long it lasts. Coins at 10.0,
// 10.2 and 10.4 s play at 1.00, 1.06 and 1.12; one at 11.1 s comes 0.7 s after the last and starts
// again at 1.00.
void LevelSounds::OnCoinArrived(int /*share*/) {
    const float now = engine::Time::RealtimeSinceStartup();
    clinksInRow_ = lastClinkTime_ >= 0.f && now - lastClinkTime_ <= kClinkBurstSeconds
                       ? std::min(clinksInRow_ + 1, kClinkSteps)
                       : 0;
    lastClinkTime_ = now;
    PlayEffect(clips_.clink, ClinkVolume, 1.f + kClinkPitchStep * static_cast<float>(clinksInRow_));
}

void LevelSounds::OnClick() {
    PlayEffect(clips_.click);
}

void LevelSounds::OnPurchase() {
    PlayEffect(clips_.purchase);
}

void LevelSounds::OnSoundToggle(bool on) {
    // The mixer changes before the click plays, so switching the sound on is answered by an
    // audible click and switching it off is not.
    mixer_->SetMuted(!on);
    OnClick();
}

void LevelSounds::OnVibrationToggle(bool on) {
    vibration_->SetEnabled(on);
    OnClick();
}
