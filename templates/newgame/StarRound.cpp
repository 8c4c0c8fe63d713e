#include "StarRound.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiTween.h"
#include "src/localization/LocalizationExtensions.h"
#include "src/ui/menus/GUIManager.h"

namespace {

constexpr float kTop = 440.f;
constexpr float kBottom = -560.f;
constexpr float kSideRange = 260.f;

}  // namespace

void StarRound::SetView(const View& view) {
    start_ = view.start;
    play_ = view.play;
    win_ = view.win;
    star_ = view.star;
    best_ = view.best;
    timeLeft_ = view.timeLeft;
    result_ = view.result;
}

void StarRound::Start() {
    Extensions::SetLocalizedText(*best_, "[star.best] " + std::to_string(BestScore.Value()));
    Menus::GUIManager::Open(start_.Get(), true);
}

void StarRound::PlayClick() {
    Menus::GUIManager::Close(start_.Get());
    Menus::GUIManager::Open(play_.Get(), true);
    score_ = 0;
    playing_ = true;
    roundEnd_ = engine::Time::GameTime() + RoundSeconds;
    // Bound to this component: the timer ends with it and never calls into a destroyed round.
    engine::Stream::Timer(RoundSeconds).TakeUntilDestroy(*this).Subscribe([this] { EndRound(); });
    DropStar();
}

void StarRound::StarClick() {
    if (playing_) {
        ++score_;
        DropStar();
    }
}

// From the top at a random place, falling to the bottom; once there it starts again.
void StarRound::DropStar() {
    fall_.Kill();
    const float x = engine::World::Current().GetRandom().Range(-kSideRange, kSideRange);
    star_->SetAnchoredPosition({x, kTop});
    fall_ = engine::UiTween::AnchorPos(*star_, {x, kBottom}, FallSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { DropStar(); });
}

void StarRound::Update() {
    if (!playing_) {
        return;
    }
    // The label changes once a second, not every frame.
    const float left = std::max(roundEnd_ - engine::Time::GameTime(), 0.f);
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        Extensions::SetLocalizedText(*timeLeft_, "[star.time] " + std::to_string(seconds));
    }
}

void StarRound::EndRound() {
    playing_ = false;
    fall_.Kill();
    if (score_ > BestScore.Value()) {
        BestScore.SetValue(score_);
    }
    Extensions::SetLocalizedText(*result_, "[star.score] " + std::to_string(score_));
    Menus::GUIManager::Close(play_.Get());
    Menus::GUIManager::Open(win_.Get(), true);
}

void StarRound::AgainClick() {
    // A fresh scene: the start screen shows the new best score.
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneIndex());
}
