// Persisted values: a launch counter and a best score kept in the world's preference store
// across runs, a label that follows the best score through its observable, and a reset.
//
// A PrefsValue loads on its first read and writes through on every assignment; the store
// writes its file at most once a frame and at exit (--prefs FILE names it).

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/framework/PrefsValue.h"

namespace {

class ScoreKeeper : public engine::Component {
public:
    PrefsValue<int> Launches{"Example.Launches", 0, PrefsRange::NonNegative()};
    PrefsValue<int> Best{"Example.Best", 0, PrefsRange::NonNegative()};
    engine::Ref<engine::TextLabel> launchesLabel, scoreLabel, bestLabel;

    void AddPoint() {
        scoreLabel->SetText("Score: " + std::to_string(++score_));
        if (score_ > Best.Value()) {
            Best.SetValue(score_);
        }
    }
    void ResetBest() { Best.SetValue(0); }

protected:
    void Awake() override {
        Best.GetObservable().Subscribe(
            engine::Delegate<void()>::Bind<&ScoreKeeper::ShowBest>(this));
    }
    void Start() override {
        Launches.SetValue(Launches.Value() + 1);
        launchesLabel->SetText("Launches: " + std::to_string(Launches.Value()));
        ShowBest();
    }

private:
    void ShowBest() { bestLabel->SetText("Best: " + std::to_string(Best.Value())); }

    int score_ = 0;
};

void Build() {
    engine::Transform& canvas = examples::MakeBackdropCanvas();
    examples::Label(canvas, "Title", {0.f, 450.f}, "Persisted values", UiPalette::HeadingSize);
    auto& keeper = engine::GameObject::Create("ScoreKeeper").AddComponent<ScoreKeeper>();
    keeper.launchesLabel = &examples::Label(canvas, "Launches", {0.f, 300.f}, "");
    keeper.bestLabel = &examples::Label(canvas, "Best", {0.f, 200.f}, "");
    keeper.scoreLabel = &examples::Label(canvas, "Score", {0.f, 100.f}, "Score: 0");
    examples::Button(canvas, "AddPoint", {0.f, -100.f}, "+1 point", UiPalette::Accent).OnClick() +=
        engine::Delegate<void()>::Bind<&ScoreKeeper::AddPoint>(&keeper);
    examples::Button(canvas, "ResetBest", {0.f, -240.f}, "Reset best", UiPalette::Neutral)
        .OnClick() += engine::Delegate<void()>::Bind<&ScoreKeeper::ResetBest>(&keeper);
}

}  // namespace

FACESCULPT_EXAMPLE(PersistedExample, "persisted", Build);
