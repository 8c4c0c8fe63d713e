#pragma once
// Menu-first call forms of the manager's operations.

#include "src/ui/menus/GUIManager.h"

namespace Menus::Extentions {

inline void Open(IUIMenu& menu, bool select = false) {
    GUIManager::Open(&menu, select);
}

inline bool Close(IUIMenu& menu) {
    return GUIManager::Close(&menu);
}

inline void Focus(IUIMenu& menu) {
    GUIManager::Select(&menu);
}

// The menu if it is a T, else nullptr.
template <class T>
T* As(IUIMenu& menu) {
    return dynamic_cast<T*>(&menu);
}

}  // namespace Menus::Extentions
