#pragma once
// Try-forms of the manager's lookups. The manager argument only gives the call its shape:
// they always ask the scene's singleton.

#include <string_view>

#include "src/ui/menus/GUIManager.h"

namespace Menus::Extentions {

// result = the menu of that name; true when one is registered.
inline bool TryGetUI(const GUIManager& manager, std::string_view byName, IUIMenu*& result) {
    (void)manager;
    result = GUIManager::GetUI(byName);
    return result != nullptr;
}

// result = the menu of that name if it is a T; true when it is.
template <class T>
bool TryGetUI(const GUIManager& manager, std::string_view byName, T*& result) {
    (void)manager;
    result = GUIManager::GetUI<T>(byName);
    return result != nullptr;
}

// menu = the menu registered under exactly type T; true when there is one.
template <class T>
bool TryGetByType(const GUIManager& manager, T*& menu) {
    (void)manager;
    menu = GUIManager::GetUI<T>();
    return menu != nullptr;
}

}  // namespace Menus::Extentions
