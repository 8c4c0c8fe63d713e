/*
 * Assembles the level's canvas, event system and menu manager, and returns references to them in
 * one LevelUi. BuildLevelUi passes the same struct through the part builders, each filling its
 * share, so a later step can use what an earlier one stored. The menu manager comes last because
 * it takes its five screens from that struct. ShowReferenceFace stands apart and is called once
 * the texture exists.
 */
#include "content/ui/LevelUi.h"

#include "content/ui/LevelUiParts.h"
#include "content/ui/ScreenFit.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/screens/EndGameLoseMenu.h"
#include "src/ui/screens/EndGameWinMenu.h"
#include "src/ui/screens/GameplayMenu.h"
#include "src/ui/screens/ReviveMenu.h"
#include "src/ui/screens/StartGameMenu.h"

namespace {

// The menu manager with the five screens pre-registered; it wakes when switched on.
Menus::GUIManager& BuildGuiManager(const LevelUi& ui) {
    engine::GameObject& object = engine::GameObject::Create("GUIManager");
    // Kept off while the component is added and its list filled; BuildLevelUi switches it on
    // afterwards. On an active object the manager would wake before it knew its screens.
    object.SetActive(false);
    auto& manager = object.AddComponent<Menus::GUIManager>();
    manager.PrebakeCashedListUI() = {ui.startGameMenu.Get(), ui.gameplayMenu.Get(),
                                     ui.winMenu.Get(), ui.loseMenu.Get(), ui.reviveMenu.Get()};
    return manager;
}

}  // namespace

LevelUi BuildLevelUi(const ArtInstaller& art) {
    return BuildLevelUi(art, UiPalette::DefaultFont());
}

LevelUi BuildLevelUi(const ArtInstaller& art, const engine::FontRef& font) {
    using namespace LevelUiParts;
    LevelUi ui;
    engine::RectTransform& root = engine::RectTransform::CreateObject("Canvas");
    auto& scaler = root.GetGameObject().AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(UiPalette::ReferenceResolution);
    root.GetGameObject().AddComponent<ScreenFit>();  // before the canvas: it sets the scale first
    ui.canvas = &root.GetGameObject().AddComponent<engine::Canvas>();

    engine::Transform& canvas = root.GetTransform();
    // The calls run from back to front in draw order, which is why the money and coins come after
    // the screens. BuildPlayerController also needs the play screen to be built before it.
    BuildPlayScreen(canvas, font, ui);
    BuildStartScreen(canvas, font, ui);
    BuildWinScreen(canvas, font, art, ui);
    BuildLoseScreen(canvas, font, art, ui);
    BuildReviveScreen(canvas, font, ui);
    BuildPlayerController(canvas, ui);
    BuildMoneyAndCoins(canvas, font, scaler, ui);

    ui.eventSystem = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Menus::GUIManager& manager = BuildGuiManager(ui);
    manager.GetGameObject().SetActive(true);
    ui.guiManager = &manager;
    return ui;
}

// Makes a sprite that refers to the texture by name and covers its full size in pixels, so a 512 x
// 256 texture gives a 512 x 256 sprite. Call it again if the texture is replaced by one with
// another name or size.
void ShowReferenceFace(engine::Image& preview, const engine::Texture& texture) {
    preview.SetSprite(engine::MakeSprite(
        "ReferenceFace", texture.Name(),
        {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}));
}
