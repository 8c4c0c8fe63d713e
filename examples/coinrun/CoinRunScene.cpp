/*
 * Builds the coin run's scene in code. Register reads the level straight away and gives the world
 * a function that, when run, makes the runner, then the managers, then the screens. The runner
 * comes first because the managers list it among the launcher's starts and the screens give it its
 * marker and coin label. The buttons call into one CoinRunScreens component on the canvas, which
 * is also handed both screens and the result label. Builds share only the constant level and the
 * language code.
 */
#include "examples/coinrun/CoinRunScene.h"

#include <memory>

#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/coinrun/CoinRunScreens.h"
#include "examples/coinrun/Runner.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/ImprovementBuyButton.h"
#include "src/economy/MoneyText.h"
#include "src/economy/PurchasesManager.h"
#include "src/framework/LauncherManager.h"
#include "src/input/SwipeInput.h"
#include "src/localization/LanguageManager.h"
#include "src/ui/menus/GUIManager.h"

namespace CoinRunScene {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Canvas units. At exactly this size, offsets from the centre reach 360 sideways and 640 up or
// down, so the balance label at y 500, 80 high, ends at 540, 100 below the top edge.
constexpr Vector2 kReference{720.f, 1280.f};
constexpr Vector2 kButtonSize{420.f, 110.f};
constexpr engine::Color kButtonColor{0.15f, 0.45f, 0.85f, 1.f};
constexpr engine::Color kRunnerColor{0.95f, 0.75f, 0.1f, 1.f};

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kTextSize = 44.f;

// Positions are offsets from the parent's middle, with y upwards. Two buttons 110 high at y 0 and
// -200 thus leave a gap of 90 between them.
RectTransform& Element(const char* name, engine::Transform& parent, Vector2 position,
                       Vector2 size) {
    return UiFactory::Element(name, parent, kCentre, kCentre, position, size);
}

// A label of the text the code sets (a number, a result line).
engine::TextLabel& Label(const char* name, engine::Transform& parent, Vector2 position) {
    return UiFactory::AddLabel(Element(name, parent, position, {600.f, 80.f}), "",
                               UiPalette::DefaultFont(), kTextSize, UiPalette::LightText);
}

engine::Button& MakeButton(const char* name, engine::Transform& parent, Vector2 position,
                           const char* key) {
    return UiFactory::AddButton(Element(name, parent, position, kButtonSize), kButtonColor, key,
                                UiPalette::DefaultFont(), kTextSize);
}

// A closed screen covering the canvas.
Menus::UIMenu& Screen(const char* name, engine::Transform& canvas) {
    return UiFactory::HiddenStretch(name, canvas).GetGameObject().AddComponent<Menus::UIMenu>();
}

// The launcher is given the runner's address, so the runner must exist before this is called.
void BuildManagers(const std::string& languageCode, Runner& runner) {
    GameObject& managers = GameObject::Create("Managers");
    auto& language = managers.AddComponent<LanguageManager>();
    OverridesInstaller overrides;
    overrides.LanguageCode = languageCode;
    language.SetOverridesInstaller(overrides);
    ArtInstaller art;
    art.LanguageFonts = {"DejaVuSans"};
    language.SetArtInstaller(art);
    managers.AddComponent<CoinsManager>();
    managers.AddComponent<PurchasesManager>();
    managers.AddComponent<SwipeInput>();
    managers.AddComponent<engine::EventSystem>();
    managers.AddComponent<LauncherManager>().starts.push_back(&runner);
}

void BuildScreens(Menus::GUIManager& gui, Runner& runner) {
    RectTransform& canvas = RectTransform::CreateObject("Canvas");
    canvas.GetGameObject().AddComponent<engine::Canvas>();
    canvas.GetGameObject().AddComponent<engine::CanvasScaler>().SetReferenceResolution(kReference);
    // Added before the buttons because their click delegates bind to its address; the screens and
    // result label it works with follow through SetScreens once they are made.
    auto& screens = canvas.GetGameObject().AddComponent<CoinRunScreens>();

    Menus::UIMenu& start = Screen("StartScreen", canvas.GetTransform());
    engine::Transform& startRoot = start.GetTransform();
    Label("Balance", startRoot, {0.f, 500.f}).GetGameObject().AddComponent<MoneyText>();
    MakeButton("Play", startRoot, {0.f, 0.f}, "run.play")
        .OnClick()
        .Add(engine::Delegate<void()>::Bind<&CoinRunScreens::PlayClick>(&screens));
    MakeButton("Buy", startRoot, {0.f, -200.f}, "run.buy")
        .GetGameObject()
        .AddComponent<ImprovementBuyButton>()
        .SetIsFirst(true);

    Menus::UIMenu& end = Screen("EndScreen", canvas.GetTransform());
    engine::TextLabel& result = Label("Result", end.GetTransform(), {0.f, 200.f});
    MakeButton("Again", end.GetTransform(), {0.f, -200.f}, "run.again")
        .OnClick()
        .Add(engine::Delegate<void()>::Bind<&CoinRunScreens::AgainClick>(&screens));

    screens.SetScreens(&start, &end, &result);
    // The marker and the coin label are children of the canvas, not of a screen, so hiding the
    // start or end screen does not hide them.
    RectTransform& marker = Element("Marker", canvas.GetTransform(), {0.f, -450.f}, {120.f, 120.f});
    UiFactory::AddImage(marker, kRunnerColor);
    runner.SetView(&marker, &Label("Collected", canvas.GetTransform(), {0.f, 400.f}));
    gui.PrebakeCashedListUI().push_back(&start);
    gui.PrebakeCashedListUI().push_back(&end);
}

}  // namespace

// For "assets" this gives "assets/Resources"; the levels folder lies beside it, not inside.
std::filesystem::path ResourcesRoot(const std::filesystem::path& assetsRoot) {
    return assetsRoot / "Resources";
}

void Register(engine::World& world, const std::filesystem::path& assetsRoot,
              const std::string& languageCode) {
    // Loading here makes a bad level file throw AssetError from Register, before the scene is
    // registered. The shared pointer keeps the level alive after Register returns, and copies of
    // the function share it.
    auto level = std::make_shared<const CoinRunLevel>(
        LoadCoinRunLevel(assetsRoot / "levels" / "Level1.json"));
    // The language code is captured by value, since the caller's string may be gone by the time
    // the scene is built.
    world.RegisterScene(kBuildIndex, kName, [level, languageCode] {
        auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
        runner.SetLevel(*level);
        BuildManagers(languageCode, runner);
        BuildScreens(GameObject::Create("GUIManager").AddComponent<Menus::GUIManager>(), runner);
    });
}

}  // namespace CoinRunScene
