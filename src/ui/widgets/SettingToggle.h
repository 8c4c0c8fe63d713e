#pragma once
// An on/off setting kept in the preference store (on by default): a click on the button of
// its object flips it, its image takes the on or off colour, and OnToggle tells the new
// state. The sound and vibration toggles of the start screen are two of these.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "src/framework/PrefsValue.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class SettingToggle : public engine::Component {
public:
    // Scene content, set before the component wakes: the store key and the two colours.
    void SetKey(std::string key) { value_ = PrefsValue<bool>(std::move(key), true); }
    void SetColors(engine::Color on, engine::Color off) {
        onColor_ = on;
        offColor_ = off;
    }

    bool IsOn() { return value_.Value(); }
    void Toggle();  // flips the setting, stores it, and tells OnToggle
    engine::CallbackList<bool>& OnToggle() { return onToggle_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowState();

    PrefsValue<bool> value_{"", true};
    engine::Color onColor_ = engine::Color::White();
    engine::Color offColor_ = engine::Color::White();
    engine::Ref<engine::Image> image_;
    engine::CallbackList<bool> onToggle_;
};
