#include "src/game/GameManager.h"

#include "src/data/GameDataSource.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"

void GameManager::AwakeSingletone() {
    GameData::SetSource({
        .Art = []() -> const ArtInstaller* {
            const engine::Ref<GameManager> game = Instance();
            return game ? &game->artInstaller : nullptr;
        },
        .Overrides = []() -> const OverridesInstaller* {
            const engine::Ref<GameManager> game = Instance();
            return game ? &game->overridesInstaller : nullptr;
        },
        .LevelsFinished = [] { return LevelManager::Instance()->Level.Value(); },
    });
}

void GameManager::Start() {
    EventManager::OnEndGame().Subscribe(
        GlobalEvent<EndGameStatus>::Callback::Bind<&GameManager::OnEndGame>(this), 0);
}

void GameManager::OnDestroy() {
    // The next scene may have no game manager: the template's components then keep their
    // defaults rather than ask for one.
    GameData::SetSource({});
    EventManager::Reset();
}

void GameManager::OnEndGame(EndGameStatus status) {
    // Set first: the win menu reads it when it opens.
    status_ = status;
    // The one place the end menu opens: through the menu manager the scene hands over (the
    // level scene's is Menus::GUIManager::Open), so a scene without menus still ends its level.
    if (menuOpener_) {
        menuOpener_(status.win ? "EndGameWinMenu" : "EndGameLoseMenu", false);
    }
}
