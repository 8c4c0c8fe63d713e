/*
 * Leads the player from the start screen through the run to the end screen, using the event hub to
 * start the run and to hear of its end.
 */
#include "examples/coinrun/CoinRunScreens.h"

#include <string>

#include "engine/core/Engine.h"
#include "examples/coinrun/Runner.h"
#include "src/framework/EventManager.h"
#include "src/localization/LocalizationExtensions.h"
#include "src/ui/menus/GUIManager.h"

void CoinRunScreens::Start() {
    // Not unsubscribed in this class: Runner::OnDestroy resets the hub when the scene goes.
    EventManager::OnEndGame().Subscribe(
        GlobalEvent<EndGameStatus>::Callback::Bind<&CoinRunScreens::OnEndGame>(this));
    Menus::GUIManager::Open(start_.Get(), true);
}

void CoinRunScreens::PlayClick() {
    Menus::GUIManager::Close(start_.Get());
    EventManager::OnStartGame().Invoke();
}

void CoinRunScreens::OnEndGame(EndGameStatus) {
    Extensions::SetLocalizedText(
        *result_, "[run.collected] " + std::to_string(Runner::Instance()->Collected()));
    Menus::GUIManager::Open(end_.Get(), true);
}

void CoinRunScreens::AgainClick() {
    // Loading the scene builds its objects anew, so nothing has to be reset by hand.
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneIndex());
}
