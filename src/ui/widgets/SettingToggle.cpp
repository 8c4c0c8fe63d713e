#include "src/ui/widgets/SettingToggle.h"

#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SettingToggle::Awake() {
    value_.ReserveKey();  // the first flip in play writes a key the store already has room for
}

void SettingToggle::Start() {
    image_ = GetComponent<engine::Image>();
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick().Add(engine::Delegate<void()>::Bind<&SettingToggle::Toggle>(this));
    }
    ShowState();
}

void SettingToggle::Toggle() {
    value_.SetValue(!value_.Value());
    ShowState();
    onToggle_.Invoke(value_.Value());
}

void SettingToggle::ShowState() {
    if (image_) {
        image_->SetColor(value_.Value() ? onColor_ : offColor_);
    }
}
