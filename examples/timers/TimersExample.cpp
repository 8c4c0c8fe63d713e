// Timers and streams: a one-shot timer in game seconds, one in frames, a per-frame stream that
// runs while a condition holds and ends with its owner, and a subscription disposed early.
//
// Every subscription is a Disposable. One bound to a component (TakeUntilDisable/-Destroy)
// ends with it, so its callbacks may use `this`; an unbound one must capture only what
// outlives everything it touches.

#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/timers/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"

namespace {

using engine::Stream;

class TimersDemo : public engine::Component {
public:
    engine::Ref<engine::TextLabel> secondsLabel, framesLabel, fillLabel, disposedLabel;
    engine::Ref<engine::Image> bar;

protected:
    void Start() override {
        Stream::Timer(1.f).TakeUntilDestroy(*this).Subscribe(
            [this] { secondsLabel->SetText("1 s timer: fired"); });
        Stream::TimerFrame(30).TakeUntilDestroy(*this).Subscribe(
            [this] { framesLabel->SetText("30-frame timer: fired"); });
        // Fills the bar by 1% a frame while it is not full, then reports once.
        Stream::EveryUpdate()
            .TakeWhile([this] { return bar->FillAmount() < 1.f; })
            .TakeUntilDisable(*this)
            .Subscribe([this] { bar->SetFillAmount(bar->FillAmount() + 0.01f); },
                       [this] { fillLabel->SetText("Stream: complete"); });
        // Disposed before it is due: it never fires.
        never_ = Stream::Timer(2.f).TakeUntilDestroy(*this).Subscribe(
            [this] { disposedLabel->SetText("2 s timer: fired (wrong)"); });
        Stream::Timer(0.5f).TakeUntilDestroy(*this).Subscribe([this] {
            never_.Dispose();
            disposedLabel->SetText("2 s timer: disposed");
        });
    }

private:
    engine::Disposable never_;
};

void Build() {
    engine::Transform& canvas = examples::MakeBackdropCanvas();
    auto& demo = engine::GameObject::Create("TimersDemo").AddComponent<TimersDemo>();
    examples::Label(canvas, "Title", {0.f, 400.f}, "Timers and streams", UiPalette::HeadingSize);
    demo.secondsLabel = &examples::Label(canvas, "Seconds", {0.f, 200.f}, "1 s timer: waiting");
    demo.framesLabel = &examples::Label(canvas, "Frames", {0.f, 100.f}, "30-frame timer: waiting");
    demo.disposedLabel = &examples::Label(canvas, "Disposed", {0.f, 0.f}, "2 s timer: waiting");
    demo.fillLabel = &examples::Label(canvas, "Fill", {0.f, -100.f}, "Stream: filling");

    constexpr engine::Vector2 centre{0.5f, 0.5f};
    engine::RectTransform& track =
        UiFactory::Element("Track", canvas, centre, centre, {0.f, -200.f}, {560.f, 48.f});
    UiFactory::AddImage(track, UiPalette::Track);
    engine::Image& bar =
        UiFactory::AddImage(UiFactory::Stretch("Bar", track.GetTransform()), UiPalette::Positive);
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillAmount(0.f);
    demo.bar = &bar;
}

}  // namespace

FACESCULPT_EXAMPLE(TimersExample, "timers", Build);
