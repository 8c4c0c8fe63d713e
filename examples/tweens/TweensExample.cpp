// Tweens: three squares slide the same way in one second with different eases, a fourth
// changes colour, and a fifth turns and starts again each time it lands (auto-kill off,
// Restart from its completion callback).
//
// A tween reads its start value on its first step, lands exactly on its end value and then
// calls its completion once; a tween whose target is destroyed ends quietly.

#include <string>

#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTween.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"

namespace {

using engine::Ease;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

engine::RectTransform& Square(engine::Transform& canvas, std::string name, Vector2 at,
                              engine::Color color) {
    engine::RectTransform& rect =
        UiFactory::Element(std::move(name), canvas, kCentre, kCentre, at, {90.f, 90.f});
    UiFactory::AddImage(rect, color);
    return rect;
}

class TweensDemo : public engine::Component {
public:
    engine::Ref<engine::Transform> canvas;
    engine::Ref<engine::TextLabel> slidesLabel, loopsLabel;

protected:
    void Start() override {
        engine::Transform& parent = *canvas;
        struct Slide {
            const char* name;
            Ease ease;
            float y;
        };
        for (const Slide slide :
             {Slide{"Linear", Ease::Linear, 300.f}, Slide{"OutQuad", Ease::OutQuad, 180.f},
              Slide{"InOutCubic", Ease::InOutCubic, 60.f}}) {
            engine::RectTransform& square =
                Square(parent, slide.name, {-250.f, slide.y}, UiPalette::Accent);
            engine::UiTween::AnchorPosX(square, 250.f, 1.f).SetEase(slide.ease).OnComplete([this] {
                if (++landed_ == 3) {
                    slidesLabel->SetText("Slides: all landed");
                }
            });
        }

        engine::Image& tinted = *Square(parent, "Tinted", {-150.f, -120.f}, UiPalette::Neutral)
                                     .GetGameObject()
                                     .GetComponent<engine::Image>();
        engine::Tween::ColorTo(
            tinted, [&tinted] { return tinted.Color(); },
            [&tinted](engine::Color c) { tinted.SetColor(c); }, UiPalette::Gold, 1.5f)
            .SetEase(Ease::InOutSine);

        engine::RectTransform& spinner =
            Square(parent, "Spinner", {150.f, -120.f}, UiPalette::Positive);
        spin_ = engine::Tween::Rotate(spinner.GetTransform(), {0.f, 0.f, 90.f}, 0.5f)
                    .SetAutoKill(false)
                    .OnComplete([this] {
                        loopsLabel->SetText("Turns: " + std::to_string(++turns_));
                        spin_.Restart();
                    });
    }

private:
    int landed_ = 0;
    int turns_ = 0;
    engine::TweenHandle spin_;
};

void Build() {
    engine::Transform& canvas = examples::MakeBackdropCanvas();
    examples::Label(canvas, "Title", {0.f, 450.f}, "Tweens", UiPalette::HeadingSize);
    auto& demo = engine::GameObject::Create("TweensDemo").AddComponent<TweensDemo>();
    demo.canvas = &canvas;
    demo.slidesLabel = &examples::Label(canvas, "Slides", {0.f, -300.f}, "Slides: moving");
    demo.loopsLabel = &examples::Label(canvas, "Turns", {0.f, -380.f}, "Turns: 0");
}

}  // namespace

FACESCULPT_EXAMPLE(TweensExample, "tweens", Build);
