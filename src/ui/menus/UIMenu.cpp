/*
 * Answers the manager's queries from the menu's scene object on each call, keeping no copy of
 * them.
 */
#include "src/ui/menus/UIMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/menus/GUIManager.h"

namespace Menus {

const std::string& UIMenu::Name() const {
    return GetGameObject().Name();
}

bool UIMenu::IsActive() const {
    return GetGameObject().ActiveSelf();
}

engine::RectTransform* UIMenu::GetRectTransform() const {
    return GetComponent<engine::RectTransform>();
}

void UIMenu::Awake() {
    if (!isConst_) {
        GUIManager::Instance()->RegisterSelf(*this);
    }
    // Runs after registration, so the hook can already look up a self-registered menu.
    UIAwake();
}

}  // namespace Menus
