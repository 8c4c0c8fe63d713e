#pragma once
// The runner: waits for the hub's start, then runs down the track at the level's speed,
// changing lane by a swipe left or right, and picks up every coin it passes in its lane. Each
// coin is worth 1 + the level of the first improvement. At the end of the track the coins go
// to the balance, the best run is kept, and the hub says the run ended.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/coinrun/CoinRunLevel.h"
#include "src/framework/ILauncherStart.h"
#include "src/framework/PrefsValue.h"
#include "src/framework/Singleton.h"
#include "src/input/Swipe.h"

class Runner : public Singleton<Runner>, public ILauncherStart {
public:
    // The most coins of one run, persisted.
    PrefsValue<int> BestRun{"CoinRun.BestRun", 0, PrefsRange::NonNegative()};

    void SetLevel(CoinRunLevel level) { level_ = std::move(level); }
    // What the player sees of the run: a marker in the runner's lane and the coins so far.
    void SetView(engine::RectTransform* marker, engine::TextLabel* counter) {
        marker_ = marker;
        counter_ = counter;
    }

    int Lane() const { return lane_; }
    float Distance() const { return distance_; }
    int Collected() const { return collected_; }
    bool Running() const { return running_; }

    // Called by the launcher before the first frame: back to the start line.
    void StartLauncher() override;

protected:
    void AwakeSingletone() override { BestRun.ReserveKey(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartGame();
    void OnSwipe(Swipe swipe, engine::Vector2 velocity);
    void PickUpCoins();
    void ShowRun();
    void Finish();

    CoinRunLevel level_;
    engine::Ref<engine::RectTransform> marker_;
    engine::Ref<engine::TextLabel> counter_;
    int lane_ = 0;
    float distance_ = 0.f;
    size_t nextCoin_ = 0;
    int collected_ = 0;  // coins earned, each worth 1 + the improvement's level
    int picked_ = 0;     // coins picked up
    int shownCollected_ = -1;
    bool running_ = false;
};
