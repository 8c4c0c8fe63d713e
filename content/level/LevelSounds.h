#pragma once
// The level's sounds and vibration, hooked to the game's events: a tap on a zone, the drag
// loop while the selected part is reshaped (its pitch follows the part's match), the chime and
// a pulse when a part is finished, the done button, the fanfare and a pulse on the win, a clink
// per arriving coin (rising coin by coin), button clicks and purchases. The start screen's
// toggles switch the world's mixer and vibration; their stored state applies when the scene
// wakes. It wakes after the level's character (it sits on a later object).

#include <vector>

#include "content/level/LevelSoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "src/framework/EndGameStatus.h"

namespace engine {
class Button;
class Vibration;
}  // namespace engine
class BlendShapeController;
class InputController;
class SettingToggle;

class LevelSounds : public engine::Component {
public:
    static constexpr int PartFinishedPulseMs = 40;
    static constexpr int WinPulseMs = 120;
    static constexpr float EffectsVolume = 0.8f;  // headroom for the fanfare under the coins
    static constexpr float ClinkVolume = 0.5f;    // of the effects' volume
    static constexpr float DragVolume = 0.55f;
    static constexpr float DragFadeSeconds = 0.12f;  // the loop swells and settles this fast

    struct Wiring {
        engine::Ref<engine::AudioSource> effects;  // one-shots
        engine::Ref<engine::AudioSource> drag;     // the drag loop
        engine::Ref<SettingToggle> soundToggle;
        engine::Ref<SettingToggle> vibrationToggle;
        std::vector<engine::Ref<engine::Button>> clickButtons;
        std::vector<engine::Ref<engine::Button>> purchaseButtons;
    };

    void SetClips(const LevelSoundClips& clips) { clips_ = clips; }
    void SetWiring(Wiring wiring) { wiring_ = std::move(wiring); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnZoneTap(int index);
    void OnPartFinished(int index);
    void OnSlider(float match, engine::Color color);
    void OnDone();
    void OnStartGame();
    void OnEndGame(EndGameStatus status);
    void OnCoinArrived(int share);
    void OnClick();
    void OnPurchase();
    void OnSoundToggle(bool on);
    void OnVibrationToggle(bool on);
    void PlayEffect(const engine::AudioClipRef& clip, float volume = 1.f, float pitch = 1.f);
    void UpdateDrag();

    LevelSoundClips clips_;
    Wiring wiring_;
    // The world's services: they outlive every component.
    engine::AudioMixer* mixer_ = nullptr;
    engine::Vibration* vibration_ = nullptr;
    engine::Ref<BlendShapeController> controller_;
    engine::Ref<InputController> input_;
    float match_ = 0.f;
    float dragLevel_ = 0.f;  // 0..1, eased towards 1 while dragging
    int clinksInRow_ = 0;
    float lastClinkTime_ = -1.f;
};
