#pragma once
// Shows a queue of menus one after another through the menu manager: the first added menu
// opens at once, each close of the shown menu (by the conveyor or by anyone) opens the next,
// and when the queue runs out, or reaches a menu type that is not registered, the end
// callback runs and the conveyor stops. A scene singleton. Main thread only.
//
//   Menus::GUIConveyor::Instance()->StartConveyor(onEnd).AddMenu<RewardMenu>().AddMenu<NoticeMenu>();

#include <deque>
#include <functional>

#include "src/framework/Singleton.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/menus/MenuRef.h"

namespace Menus {

class GUIConveyor : public Singleton<GUIConveyor> {
public:
    static constexpr const char* AddWhileStoppedMessage =
        "You tried to add menu in conveyor, but it didn't start";
    static constexpr const char* MoveWhileStoppedMessage =
        "You tried to conveyor, but it didn't start";

    // Keeps the callback, empties the queue and starts; the current menu stays.
    GUIConveyor& StartConveyor(std::function<void()> onConveyorEnd);
    // Queues the menu registered for exactly type T (none when there is none); opens it when
    // no menu is current. Logs an error and queues nothing while stopped.
    template <class T>
    GUIConveyor& AddMenu();
    // Closes the current menu (when `closeCurrent`) and opens the next one, or ends the run.
    // Exactly one step, also when the close notifies the conveyor again.
    void MoveConveyor(bool closeCurrent = true);
    // Forgets the current menu and stops, without callbacks.
    void ResetConveyor();
    bool IsStarted() const { return isStarted; }
    IUIMenu* CurrentMenu() const { return currentMenu.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enqueue(IUIMenu* menu);
    void OnMenuClosed(IUIMenu* menu);

    std::deque<MenuRef> conveyor;
    MenuRef currentMenu;
    std::function<void()> onConveyorEnd;
    bool isStarted = false;
};

template <class T>
GUIConveyor& GUIConveyor::AddMenu() {
    if (!isStarted) {
        engine::Debug::LogError(AddWhileStoppedMessage, this);
        return *this;
    }
    Enqueue(GUIManager::GetUI<T>());
    return *this;
}

}  // namespace Menus
