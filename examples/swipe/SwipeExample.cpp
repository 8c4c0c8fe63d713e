// Swipe: a swipe in any of eight directions moves the marker one cell that way on a 5 x 5
// grid, and the label names the direction.
//
// SwipeInput's listeners are class-wide, so they outlive the scene: a listener removes itself
// when it is destroyed.

#include <string>

#include "content/uikit/UiFactory.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "examples/common/ExampleStage.h"
#include "src/input/SwipeInput.h"

namespace {

using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kCell = 120.f;

// Tracks the marker as a whole-cell offset from the grid's centre; Build must set both references
// before the first swipe arrives, since OnSwipe uses them unchecked.
class SwipeMover : public engine::Component {
public:
    engine::Ref<engine::RectTransform> marker;
    engine::Ref<engine::TextLabel> label;

protected:
    void Start() override { SwipeInput::AddOnSwipeDetected(Handler()); }
    void OnDestroy() override { SwipeInput::RemoveOnSwipeDetected(Handler()); }

private:
    // Start and OnDestroy both build their delegate here, so the one removed has the same method
    // and object as the one added.
    SwipeInput::OnSwipeDetectedHandler Handler() {
        return SwipeInput::OnSwipeDetectedHandler::Bind<&SwipeMover::OnSwipe>(this);
    }

    void OnSwipe(Swipe swipe, Vector2) {
        struct Step {
            const char* name;
            Vector2 cells;
        };
        // Indexed by the numeric value of Swipe, so the rows must stay in the enum's order and
        // cover each of its values; positive y is up.
        static constexpr Step steps[] = {
            {"none", {0, 0}},     {"up", {0, 1}},          {"down", {0, -1}},
            {"left", {-1, 0}},    {"right", {1, 0}},       {"up-left", {-1, 1}},
            {"up-right", {1, 1}}, {"down-left", {-1, -1}}, {"down-right", {1, -1}}};
        const Step& step = steps[static_cast<int>(swipe)];
        // Each axis is clamped on its own, so a diagonal at an edge still slides along it: from
        // (2, 0), up-right gives (3, 1), clamped to (2, 1), which puts the marker at (240, 120).
        cell_ = glm::clamp(cell_ + step.cells, Vector2(-2.f), Vector2(2.f));
        marker->SetAnchoredPosition(cell_ * kCell);
        label->SetText(std::string("Swipe: ") + step.name);
    }

    Vector2 cell_{0.f, 0.f};
};

void Build() {
    engine::Transform& canvas = examples::MakeBackdropCanvas();
    examples::Label(canvas, "Title", {0.f, 500.f}, "Swipe", UiPalette::HeadingSize);
    auto& swipes = engine::GameObject::Create("SwipeInput").AddComponent<SwipeInput>();
    swipes.useEightDirections = true;

    engine::RectTransform& grid =
        UiFactory::Element("Grid", canvas, kCentre, kCentre, {0.f, 0.f}, Vector2(5.f * kCell));
    UiFactory::AddImage(grid, UiPalette::Track);
    auto& mover = engine::GameObject::Create("SwipeMover").AddComponent<SwipeMover>();
    // Centred in the grid to match cell_ starting at zero. The 110-unit side leaves a 5-unit
    // margin in each cell, so at offset 2 the marker ends at 295, inside the grid's half-width of
    // 300.
    mover.marker = &UiFactory::Element("Marker", grid.GetTransform(), kCentre, kCentre, {0.f, 0.f},
                                       Vector2(kCell - 10.f));
    UiFactory::AddImage(*mover.marker, UiPalette::Accent);
    mover.label = &examples::Label(canvas, "Last", {0.f, -400.f}, "Swipe anywhere");
}

}  // namespace

FACESCULPT_EXAMPLE(SwipeExample, "swipe", Build);
