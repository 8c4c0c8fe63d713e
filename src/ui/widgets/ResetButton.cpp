/*
 * A click just loads the scene; stored progress is not touched here.
 */
#include "src/ui/widgets/ResetButton.h"

#include "engine/core/SceneManager.h"

void ResetButton::OnClick() {
    engine::SceneManager::LoadScene(0);
}
