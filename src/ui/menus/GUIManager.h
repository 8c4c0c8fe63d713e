#pragma once
// The registry and switchboard of the game's screens (menus): finds a menu by name or by exact
// type, opens and closes it, tells the menu and the listeners, and keeps one menu focused with
// a history of the menus focused before, so that closing the focused menu hands the focus
// back. A scene singleton; all operations but RegisterSelf and Dequeue act on the instance.
//
// The level flow opens the end screens without focus:
//   Menus::GUIManager::Open<EndGameWinMenu>();    // or Open<EndGameLoseMenu>()
// (select defaults to false; Open<T>(false) is the same call).
//
// Order of notifications:
//   Open(menu, true)  shown -> menu OnOpen -> OnOpenMenuHandler -> previous focused
//                     OnFocused(false) -> menu to front -> menu OnFocused(true)
//                     -> OnSelectMenuHandler
//   Close(focused)    hidden -> OnClosed -> OnFocused(false) -> history top focused, or none
//                     -> OnSelectMenuHandler -> OnCloseMenuHandler
//                     (when the history top is a closed menu, the focus stays on the closed
//                     menu and only OnCloseMenuHandler follows OnClosed)
//   Close(other)      hidden -> OnClosed -> OnCloseMenuHandler
//
// The menus are found through the set-up (the pre-registered list, read once when the
// singleton is set up) and RegisterSelf (menus with IsConst off). Nothing is unregistered: a
// registered menu lives as long as the manager. Returned pointers are valid for the current
// call only; never keep them across frames. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "src/framework/Singleton.h"
#include "src/ui/menus/IUIMenu.h"
#include "src/ui/menus/MenuRef.h"

namespace Menus {

class GUIManager : public Singleton<GUIManager> {
public:
    using MenuHandler = engine::CallbackList<IUIMenu*>;

    // ---- lookups: none (nullptr) when nothing is registered so
    static IUIMenu* GetUI(std::string_view byName);
    // The menu registered under exactly type T (a subclass menu is not found as its base).
    template <class T>
    static T* GetUI();
    // The menu of that name if it is a T.
    template <class T>
    static T* GetUI(std::string_view byName);

    static IUIMenu* Selected();
    template <class T>
    static T* Selected();

    // ---- focus, open, close
    static void Select(std::string_view byName);
    // Focuses a shown menu; none unfocuses the focused one. The focused menu, a closed menu:
    // nothing happens.
    static void Select(IUIMenu* menu);

    static void Open(std::string_view byName, bool select = false);
    // Shows a closed menu (an open one, or none: nothing at all happens), then focuses it
    // when `select` is true.
    static void Open(IUIMenu* menu, bool select = false);
    template <class T>
    static void Open(bool select = false);

    static bool Close(std::string_view byName);
    // Hides an open menu; true when it was open and is now closed.
    static bool Close(IUIMenu* menu);
    template <class T>
    static bool Close();

    // When true, focusing a menu draws it over its siblings (moves it to the last place).
    static bool OverlayedSelectedUI();
    static void SetOverlayedSelectedUI(bool value);

    // Listeners take the menu (none for a Select of none).
    static MenuHandler& OnOpenMenuHandler();
    static MenuHandler& OnCloseMenuHandler();
    static MenuHandler& OnSelectMenuHandler();

    // ---- instance operations
    // Registers a menu at run time under its name and exact type; a menu already in the
    // pre-registered list is skipped. A name or type already registered throws
    // std::invalid_argument naming it, and that registration stops there.
    void RegisterSelf(IUIMenu& newMenu);
    // Takes the newest entry off the focus history; none when the history is empty.
    IUIMenu* Dequeue();

    // The pre-registered menus, filled by the scene before the manager wakes. Entries may be
    // empty or not menus; they are skipped.
    std::vector<engine::Ref<engine::Object>>& PrebakeCashedListUI() { return prebakeCashedListUI_; }

    int FocusHistoryCount() const { return quenePivot_; }

protected:
    // Builds the registries from the pre-registered list. Opens, closes and focuses nothing.
    // A duplicate name throws std::invalid_argument; the entries after it stay unregistered.
    void AwakeSingletone() override;

private:
    static GUIManager& Manager();
    static IUIMenu* FindByType(std::string_view typeName);
    static void MoveToFront(IUIMenu& menu);
    void Enqueue(IUIMenu* menu);
    void AddByName(IUIMenu& menu);

    MenuRef selectedUI_;
    bool overlayedSelectedUI_ = true;
    std::vector<engine::Ref<engine::Object>> prebakeCashedListUI_;
    struct NameHash {  // lets the name map be searched with a string_view
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, MenuRef, NameHash, std::equal_to<>> cashedUIList_;
    // By the menu's class, as its component was added (engine::TypeName).
    std::unordered_map<std::string_view, MenuRef> cashedUIListTyped_;
    std::vector<MenuRef> selectQuene_;  // the focus history, a stack; its size is its room
    int quenePivot_ = 0;                // entries in the history
    MenuHandler onOpenMenuHandler_;
    MenuHandler onCloseMenuHandler_;
    MenuHandler onSelectMenuHandler_;
};

// ---- templates -------------------------------------------------------------------------

template <class T>
T* GUIManager::GetUI() {
    return dynamic_cast<T*>(FindByType(engine::TypeName<T>()));
}

template <class T>
T* GUIManager::GetUI(std::string_view byName) {
    return dynamic_cast<T*>(GetUI(byName));
}

template <class T>
T* GUIManager::Selected() {
    return dynamic_cast<T*>(Selected());
}

template <class T>
void GUIManager::Open(bool select) {
    Open(GetUI<T>(), select);
}

template <class T>
bool GUIManager::Close() {
    return Close(GetUI<T>());
}

}  // namespace Menus
