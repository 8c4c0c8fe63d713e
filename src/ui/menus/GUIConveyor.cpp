/*
 * Drives menus through GUIManager one step at a time. The queue holds handles still to come, and
 * currentMenu holds the one on show. A step comes either from Enqueue, when nothing is current, or
 * from the manager's close notification, heard between OnEnable and OnDisable.
 */
#include "src/ui/menus/GUIConveyor.h"

namespace Menus {

GUIConveyor& GUIConveyor::StartConveyor(std::function<void()> onEnd) {
    onConveyorEnd = std::move(onEnd);
    conveyor.clear();
    isStarted = true;
    return *this;
}

void GUIConveyor::Enqueue(IUIMenu* menu) {
    conveyor.emplace_back(menu);
    if (!currentMenu) {
        MoveConveyor(true);
    }
}

void GUIConveyor::MoveConveyor(bool closeCurrent) {
    if (!isStarted) {
        engine::Debug::LogError(MoveWhileStoppedMessage, this);
        return;
    }
    // Forgotten before the close, so the close notification does not move a second step.
    IUIMenu* closing = currentMenu.Get();
    currentMenu = MenuRef();
    if (closeCurrent && closing) {
        GUIManager::Close(closing);
    }
    if (!conveyor.empty()) {
        const MenuRef next = conveyor.front();
        conveyor.pop_front();
        if (next) {
            currentMenu = next;
            GUIManager::Open(next.Get(), false);
            return;
        }
    }
    // Cleared before the callback, so a StartConveyor made inside it is not undone afterwards.
    isStarted = false;
    if (onConveyorEnd) {
        const std::function<void()> onEnd = onConveyorEnd;  // the callback may start a new run
        onEnd();
    }
}

void GUIConveyor::ResetConveyor() {
    currentMenu = MenuRef();
    isStarted = false;
}

void GUIConveyor::OnEnable() {
    GUIManager::OnCloseMenuHandler() +=
        GUIManager::MenuHandler::Callback::Bind<&GUIConveyor::OnMenuClosed>(this);
}

void GUIConveyor::OnDisable() {
    // OnCloseMenuHandler dereferences the manager's instance, so it is called only while one
    // exists.
    if (GUIManager::InstanceIsNotNull()) {
        GUIManager::OnCloseMenuHandler() -=
            GUIManager::MenuHandler::Callback::Bind<&GUIConveyor::OnMenuClosed>(this);
    }
}

void GUIConveyor::OnMenuClosed(IUIMenu* menu) {
    // Closing some other menu must not advance the queue; false, because this menu is closed
    // already.
    if (currentMenu && currentMenu.Get() == menu) {
        MoveConveyor(false);
    }
}

}  // namespace Menus
