/*
 * Puts a red strip of text on a canvas of its own while saves of the preference store fail. Update
 * drives it all: the first call that finds a failure builds the objects through Show, and later
 * calls count frames and look at the error again until one of the two takes the strip down. shown_
 * is never reset, so a second failure builds nothing, and banner_ tells whether there is still
 * something to remove.
 */
#include "app/host/SaveFailureBanner.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace app {
namespace {

constexpr int kSortOrder = 32000;  // over every canvas of the game
constexpr float kHeight = 36.f;    // canvas units: pixels, as the canvas has no scaler
constexpr float kFontSize = 18.f;
constexpr const char* kText = "Progress is not saved: the game cannot write its file";

}  // namespace

void SaveFailureBanner::Update(engine::World& world, bool keepingFails) {
    const bool failing = keepingFails || !world.GetPrefs().LastSaveError().empty();
    if (!shown_ && failing) {
        Show();
    }
    // The count already rises in the call that ran Show, so it is 1 there and the strip goes on
    // the 601st call.
    if (banner_ && (++shownFrames_ > kShownFrames || !failing)) {
        engine::Object::Destroy(banner_.Get());
        banner_ = {};
    }
}

void SaveFailureBanner::Show() {
    shown_ = true;
    engine::RectTransform& root = engine::RectTransform::CreateObject("SaveFailureBanner");
    engine::GameObject& object = root.GetGameObject();
    object.DontDestroyOnLoad();
    object.AddComponent<engine::Canvas>().SetSortOrder(kSortOrder);

    engine::RectTransform& strip =
        engine::RectTransform::CreateObject("Strip", &object.GetTransform());
    // Both anchors lie on the top edge and the pivot is the strip's own top, so it hangs down by
    // kHeight.
    strip.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    strip.SetPivot({0.5f, 1.f});
    strip.SetSizeDelta({0.f, kHeight});
    strip.SetAnchoredPosition({0.f, 0.f});
    auto& background = strip.GetGameObject().AddComponent<engine::Image>();
    background.SetColor({0.55f, 0.08f, 0.08f, 0.92f});
    background.SetRaycastTarget(false);

    engine::RectTransform& text =
        engine::RectTransform::CreateObject("Text", &strip.GetTransform());
    text.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    text.SetSizeDelta({-16.f, 0.f});
    text.SetAnchoredPosition({0.f, 0.f});
    auto& label = text.GetGameObject().AddComponent<engine::TextLabel>();
    label.SetText(kText);
    label.SetFontSize(kFontSize);
    label.SetColor({1.f, 1.f, 1.f, 1.f});
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetRaycastTarget(false);
    banner_ = engine::Ref<engine::GameObject>(&object);
}

}  // namespace app
