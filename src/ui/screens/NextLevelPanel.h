#pragma once
// The win screen's panel: the reward (double) and decline (no thanks) buttons, or the
// continue button alone. The reward plays the flying-coins effect from the panel's first
// child, worth nothing (the balance stays), and leaves only continue; declining or continuing
// loads the level scene again. Empty button fields are skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class NextLevelPanel : public engine::Component {
public:
    void DoubleClick();  // the reward, granted at once (there is no advertisement flow)
    void NoClick();
    void ContinueClick();
    void OnWatchedAds();
    void ShowContinue(bool show);

    void SetDoubleButton(engine::Ref<engine::GameObject> button) { doubleButton_ = button; }
    void SetNoThanksButton(engine::Ref<engine::GameObject> button) { noThanksButton_ = button; }
    void SetContinueButton(engine::Ref<engine::GameObject> button) { continueButton_ = button; }
    void SetEnableAds(bool enableAds) { enableAds_ = enableAds; }

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> doubleButton_;
    engine::Ref<engine::GameObject> noThanksButton_;
    engine::Ref<engine::GameObject> continueButton_;
    bool enableAds_ = true;
};
