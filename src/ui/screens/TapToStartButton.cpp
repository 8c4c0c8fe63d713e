/*
 * Turns a press into the change from start screen to play. OnPointerDown obeys its flag, while a
 * direct call of OnClick skips it; OnClick switches the menus before it raises the start event.
 */
#include "src/ui/screens/TapToStartButton.h"

#include "src/framework/EventManager.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/screens/GameplayMenu.h"
#include "src/ui/screens/StartGameMenu.h"

void TapToStartButton::OnPointerDown(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (onPointerDown_) {
        OnClick();
    }
}

void TapToStartButton::OnClick() {
    Menus::GUIManager::Close<StartGameMenu>();
    Menus::GUIManager::Open<GameplayMenu>(false);
    EventManager::OnStartGame().Invoke();
    if (destroyScript_) {
        Destroy(this);
    }
}
