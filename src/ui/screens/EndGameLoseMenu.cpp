/*
 * Carries out the lose screen's one action, a scene load.
 */
#include "src/ui/screens/EndGameLoseMenu.h"

#include "engine/core/SceneManager.h"

void EndGameLoseMenu::NextClick() {
    engine::SceneManager::LoadScene(0);
}
