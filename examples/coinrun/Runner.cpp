/*
 * Moves the runner along the track and keeps count of its coins. The hub's start event sets
 * running_, and until then both swipes and frame updates are ignored. Each frame advances the
 * distance, picks up the coins passed, refreshes the view and, at the end of the track, calls
 * Finish, which pays out and tells the hub.
 */
#include "examples/coinrun/Runner.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/PurchasesManager.h"
#include "src/framework/EventManager.h"
#include "src/input/SwipeInput.h"

void Runner::StartLauncher() {
    lane_ = 0;
    distance_ = 0.f;
    nextCoin_ = 0;
    collected_ = 0;
    picked_ = 0;
}

void Runner::Start() {
    EventManager::OnStartGame().Subscribe(
        GlobalEvent<>::Callback::Bind<&Runner::OnStartGame>(this));
    SwipeInput::AddOnSwipeDetected(
        SwipeInput::OnSwipeDetectedHandler::Bind<&Runner::OnSwipe>(this));
}

void Runner::OnDestroy() {
    SwipeInput::RemoveOnSwipeDetected(
        SwipeInput::OnSwipeDetectedHandler::Bind<&Runner::OnSwipe>(this));
    // The hub outlives the scene: its listeners go with the runner's scene.
    EventManager::Reset();
}

void Runner::OnStartGame() {
    running_ = true;
}

void Runner::OnSwipe(Swipe swipe, engine::Vector2) {
    if (!running_) {
        return;
    }
    if (swipe == Swipe::Left) {
        lane_ = std::max(lane_ - 1, -1);
    } else if (swipe == Swipe::Right) {
        lane_ = std::min(lane_ + 1, 1);
    }
}

void Runner::Update() {
    if (!running_) {
        return;
    }
    // Capped at the track's length: at speed 12, a frame of 0.5 s from 57 on a track of 60 stops
    // at 60, not 63. Coins at the very end are thus still reached.
    distance_ = std::min(distance_ + level_.speed * engine::Time::DeltaTime(), level_.length);
    GetTransform().SetPosition({static_cast<float>(lane_), 0.f, distance_});
    PickUpCoins();
    ShowRun();
    if (distance_ >= level_.length) {
        Finish();
    }
}

void Runner::PickUpCoins() {
    const int worth = 1 + PurchasesManager::Instance()->Improvement0Level.Value();
    // Relies on the coins being sorted by distance. A coin passed in another lane is skipped for
    // good, and all coins passed in one frame are judged by the lane held in that frame.
    for (; nextCoin_ < level_.coins.size() && level_.coins[nextCoin_].at <= distance_;
         ++nextCoin_) {
        if (level_.coins[nextCoin_].lane == lane_) {
            collected_ += worth;
            ++picked_;
        }
    }
}

void Runner::ShowRun() {
    constexpr float kLaneWidth = 220.f;
    if (marker_) {
        marker_->SetAnchoredPosition({static_cast<float>(lane_) * kLaneWidth, -450.f});
    }
    // shownCollected_ starts at -1, so the first frame of the run writes the 0; after that the
    // text is set only when the count changes.
    if (counter_ && shownCollected_ != collected_) {
        shownCollected_ = collected_;
        counter_->SetText(std::to_string(collected_));
    }
}

void Runner::Finish() {
    // Makes the next Update return early, so a run is paid out once.
    running_ = false;
    PrefsValue<int>& coins = CoinsManager::Instance()->CoinsCount;
    coins.SetValue(coins.Value() + collected_);
    if (collected_ > BestRun.Value()) {
        BestRun.SetValue(collected_);
    }
    // The result's percent: the share of the track's coins picked up.
    const float all = static_cast<float>(level_.coins.size());
    // Sent last, so listeners find the balance and best run already updated. The percent uses
    // picked_, since collected_ grows with the improvement: 3 of 4 coins give 75 at any level. A
    // track without coins counts as 100.
    EventManager::OnEndGame().Invoke(
        {true, all > 0.f ? 100.f * static_cast<float>(picked_) / all : 100.f});
}
