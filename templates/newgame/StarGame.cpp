/*
 * Registers a scene that is built in code each time it loads: the builder given to the world makes
 * the managers first, then the canvas with its three screens. Small helpers place labels, buttons
 * and the star by the middle of their parent. The pointers StarRound needs are gathered in a View
 * and handed over in one call once all of them exist. From then on clicks go straight to methods
 * of the round, which opens and closes the screens.
 */
#include "StarGame.h"

#include "StarRound.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "src/data/ArtInstaller.h"
#include "src/data/OverridesInstaller.h"
#include "src/localization/LanguageManager.h"
#include "src/ui/menus/GUIManager.h"

namespace StarGame {
namespace {

using engine::Delegate;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kCenter{0.5f, 0.5f};
constexpr Vector2 kButtonSize{420.f, 110.f};
constexpr Vector2 kLabelSize{640.f, 90.f};
constexpr engine::Color kStarColor{1.f, 0.85f, 0.2f, 1.f};

// Positions are offsets from the parent's middle with y growing upwards, so the title at 300
// stands above the Play button at -100.
RectTransform& Place(const char* name, engine::Transform& parent, Vector2 position, Vector2 size) {
    return UiFactory::Element(name, parent, kCenter, kCenter, position, size);
}

// The text starts empty because StarRound writes it: the best score in Start, the time left in
// Update, the result in EndRound.
engine::TextLabel& Label(const char* name, engine::Transform& parent, Vector2 position,
                         float fontSize = UiPalette::BodySize) {
    return UiFactory::AddLabel(Place(name, parent, position, kLabelSize), "",
                               UiPalette::DefaultFont(), fontSize, UiPalette::Text);
}

// A button whose caption is a language key; a click calls `onClick` of the round.
template <auto onClick>
void Button(const char* name, engine::Transform& parent, Vector2 position, const char* key,
            StarRound& round) {
    // The method is a template argument, fixed at compile time; only the round's address goes into
    // the delegate.
    UiFactory::AddButton(Place(name, parent, position, kButtonSize), UiPalette::Accent, key,
                         UiPalette::DefaultFont(), UiPalette::BodySize)
        .OnClick()
        .Add(Delegate<void()>::Bind<onClick>(&round));
}

// A screen covering the canvas, closed until StarRound opens it.
Menus::UIMenu& Screen(const char* name, engine::Transform& canvas) {
    RectTransform& rect = UiFactory::HiddenStretch(name, canvas);
    return rect.GetGameObject().AddComponent<Menus::UIMenu>();
}

void BuildManagers(const std::string& languageCode) {
    GameObject& managers = GameObject::Create("Managers");
    auto& language = managers.AddComponent<LanguageManager>();
    OverridesInstaller overrides;
    // The code is passed on as given, "system" included; nothing here resolves it to a language.
    overrides.LanguageCode = languageCode;
    language.SetOverridesInstaller(overrides);
    ArtInstaller art;
    art.LanguageFonts = {"DejaVuSans"};  // font index 0 of the language files
    language.SetArtInstaller(art);
    managers.AddComponent<engine::EventSystem>();
}

void BuildScreens(Menus::GUIManager& gui) {
    RectTransform& canvas = RectTransform::CreateObject("Canvas");
    canvas.GetGameObject().AddComponent<engine::Canvas>();
    canvas.GetGameObject().AddComponent<engine::CanvasScaler>().SetReferenceResolution(
        UiPalette::ReferenceResolution);
    UiFactory::AddImage(UiFactory::Stretch("Background", canvas.GetTransform()), UiPalette::Track);
    // Added before the screens because their buttons bind to its address.
    auto& round = canvas.GetGameObject().AddComponent<StarRound>();
    StarRound::View view;

    view.start = &Screen("StartScreen", canvas.GetTransform());
    engine::Transform& start = view.start->GetTransform();
    UiFactory::AddLocalizedLabel(Place("Title", start, {0.f, 300.f}, kLabelSize), "star.title",
                                 UiPalette::DefaultFont(), UiPalette::TitleSize, UiPalette::Text);
    view.best = &Label("Best", start, {0.f, 120.f});
    Button<&StarRound::PlayClick>("Play", start, {0.f, -100.f}, "star.play", round);

    view.play = &Screen("PlayScreen", canvas.GetTransform());
    engine::Transform& play = view.play->GetTransform();
    view.timeLeft = &Label("TimeLeft", play, {0.f, 580.f});
    // 440 is also kTop in StarRound.cpp, where each fall begins. At 120 high the star reaches up
    // to 500 there, clear of the time label, whose lower edge is at 580 - 45 = 535.
    view.star = &Place("Star", play, {0.f, 440.f}, {120.f, 120.f});
    UiFactory::AddImage(*view.star, kStarColor, {}, true);
    view.star->GetGameObject().AddComponent<engine::Button>().OnClick().Add(
        Delegate<void()>::Bind<&StarRound::StarClick>(&round));

    view.win = &Screen("WinScreen", canvas.GetTransform());
    engine::Transform& win = view.win->GetTransform();
    view.result = &Label("Result", win, {0.f, 150.f}, UiPalette::HeadingSize);
    Button<&StarRound::AgainClick>("Again", win, {0.f, -100.f}, "star.again", round);

    // Has to happen before the round's Start, which writes to the best label and opens the start
    // screen through these pointers.
    round.SetView(view);
    gui.PrebakeCashedListUI().push_back(view.start);
    gui.PrebakeCashedListUI().push_back(view.play);
    gui.PrebakeCashedListUI().push_back(view.win);
}

}  // namespace

std::filesystem::path ResourcesRoot(const std::filesystem::path& assetsRoot) {
    return assetsRoot / "Resources";
}

void Register(engine::World& world, const std::string& languageCode) {
    // The code is captured by copy: the builder runs when the scene loads, after Register has
    // returned, and again whenever AgainClick reloads the scene.
    world.RegisterScene(BuildIndex, "stargame", [languageCode] {
        BuildManagers(languageCode);
        BuildScreens(GameObject::Create("GUIManager").AddComponent<Menus::GUIManager>());
    });
}

}  // namespace StarGame
