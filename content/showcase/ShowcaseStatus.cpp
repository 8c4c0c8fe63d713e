/*
 * Counts what the tools report and turns taps and swipes into the text of the report line. The two
 * listeners here raise their counter and set changed_; Update rebuilds the text at most once a
 * frame, however many events arrived. The first Update also raises OnStartGame.
 */
#include "content/showcase/ShowcaseStatus.h"

#include <array>
#include <string>

#include "src/framework/EventManager.h"
#include "src/input/SwipeInput.h"

namespace {

const char* SwipeName(Swipe swipe) {
    static constexpr std::array<const char*, 9> names{
        "", "Up", "Down", "Left", "Right", "Up-left", "Up-right", "Down-left", "Down-right"};
    // The value is used as an index, so the names must stay in the order of the Swipe enum; a
    // value past the table gives an empty name.
    const auto index = static_cast<size_t>(swipe);
    return index < names.size() ? names[index] : "";
}

}  // namespace

void ShowcaseStatus::OnTap() {
    ++taps;
    changed_ = true;
}

void ShowcaseStatus::OnSwipe(Swipe swipe, engine::Vector2) {
    ++swipes;
    lastSwipe = swipe;
    changed_ = true;
}

void ShowcaseStatus::Update() {
    if (!started_) {
        started_ = true;
        EventManager::OnStartGame().Invoke();
    }
    engine::TextLabel* label = label_.Get();
    // changed_ starts true, so the first pass with a label writes the zero counts. Without a label
    // it stays set, and the text is written once there is one.
    if (!changed_ || !label) {
        return;
    }
    changed_ = false;
    label->SetText("Taps " + std::to_string(taps) + " \xC2\xB7 Swipes " + std::to_string(swipes) +
                   " " + SwipeName(lastSwipe));
}

// The swipe listeners are class-wide: they outlive the scene.
void ShowcaseStatus::OnDestroy() {
    SwipeInput::RemoveOnSwipeDetected(
        SwipeInput::OnSwipeDetectedHandler::Bind<&ShowcaseStatus::OnSwipe>(this));
}
