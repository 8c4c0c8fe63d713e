#pragma once
// One round of the star game. Play opens the round: a star falls from the top (a tween) and
// starts again from the top, somewhere else, when it lands or is tapped; each tap scores. A
// timer ends the round after RoundSeconds and opens the win screen with the score; the best
// score is kept in the preference store across runs. Again plays a new round.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/timers/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/framework/PrefsValue.h"
#include "src/ui/menus/UIMenu.h"

class StarRound : public engine::Component {
public:
    static constexpr float RoundSeconds = 10.f;
    static constexpr float FallSeconds = 1.5f;

    PrefsValue<int> BestScore{"StarGame.BestScore", 0, PrefsRange::NonNegative()};

    // What the round shows, built by the scene (StarGame.cpp).
    struct View {
        Menus::UIMenu* start = nullptr;
        Menus::UIMenu* play = nullptr;
        Menus::UIMenu* win = nullptr;
        engine::RectTransform* star = nullptr;
        engine::TextLabel* best = nullptr;      // on the start screen
        engine::TextLabel* timeLeft = nullptr;  // on the play screen
        engine::TextLabel* result = nullptr;    // on the win screen
    };
    void SetView(const View& view);

    void PlayClick();
    void StarClick();
    void AgainClick();

    int Score() const { return score_; }
    bool Playing() const { return playing_; }

protected:
    void Awake() override { BestScore.ReserveKey(); }
    void Start() override;
    void Update() override;

private:
    void DropStar();
    void EndRound();

    engine::Ref<Menus::UIMenu> start_, play_, win_;
    engine::Ref<engine::RectTransform> star_;
    engine::Ref<engine::TextLabel> best_, timeLeft_, result_;
    engine::TweenHandle fall_;
    float roundEnd_ = 0.f;  // game time
    int shownSeconds_ = -1;
    int score_ = 0;
    bool playing_ = false;
};
