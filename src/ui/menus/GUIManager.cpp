/*
 * Registers menus by name and by class, opens and closes them, and tracks which one has the focus.
 * AwakeSingletone fills both maps from the prebaked list and RegisterSelf adds menus later; the
 * static methods reach this state through the singleton. Open can pass a menu on to Select, which
 * pushes the menu focused before onto a history, and closing a focused menu that takes events pops
 * that history to choose the next one. Menu callbacks run before the matching manager handler is
 * invoked.
 */
#include "src/ui/menus/GUIManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/menus/ICustomManageMenuProvider.h"
#include "src/ui/menus/IEventUIMenu.h"

namespace Menus {

namespace {
// The room a full focus history grows to.
constexpr size_t kMinHistoryRoom = 4;

std::invalid_argument DuplicateKey(std::string_view key) {
    return std::invalid_argument("An item with the same key has already been added. Key: " +
                                 std::string(key));
}

// The menu's class as the singletons name types ("menus_test.RecordingMenu"): the compile-time
// name its component was added under, not the compiler's mangled one.
std::string ReadableTypeName(const IUIMenu& menu) {
    const auto* component = dynamic_cast<const engine::Component*>(&menu);
    return component ? singleton_detail::DottedTypeName(component->TypeName()) : menu.Name();
}

// The class the menu's component was added as: what GetUI<T> looks up. (typeid would name
// the engine's stored type.) Menus are components; anything else has no class name here.
std::string_view MenuTypeName(const IUIMenu& menu) {
    const auto* component = dynamic_cast<const engine::Component*>(&menu);
    return component ? component->TypeName() : std::string_view{};
}
}  // namespace

GUIManager& GUIManager::Manager() {
    return *Instance();
}

// Null entries and objects that are not menus are skipped, though they still count towards the
// reserved room. Two menus of one name throw, while of two menus of one class the first stays the
// one found by type.
void GUIManager::AwakeSingletone() {
    const size_t count = prebakeCashedListUI_.size();
    cashedUIList_.reserve(count);
    cashedUIListTyped_.reserve(count);
    selectQuene_.assign(count, MenuRef{});
    quenePivot_ = 0;
    for (const engine::Ref<engine::Object>& entry : prebakeCashedListUI_) {
        auto* menu = dynamic_cast<IUIMenu*>(entry.Get());
        if (!menu) {
            continue;
        }
        AddByName(*menu);
        cashedUIListTyped_.try_emplace(MenuTypeName(*menu), menu);
    }
}

void GUIManager::AddByName(IUIMenu& menu) {
    if (!cashedUIList_.try_emplace(menu.Name(), &menu).second) {
        throw DuplicateKey(menu.Name());
    }
}

// Registering a menu that is already in the list does nothing, so a prebaked menu may call this
// too. Unlike AwakeSingletone, a second menu of the same class throws here.
void GUIManager::RegisterSelf(IUIMenu& newMenu) {
    auto* object = dynamic_cast<engine::Object*>(&newMenu);
    if (!object) {
        throw std::invalid_argument("A menu must be an engine component to register: " +
                                    newMenu.Name());
    }
    const bool listed =
        std::any_of(prebakeCashedListUI_.begin(), prebakeCashedListUI_.end(),
                    [object](const engine::Ref<engine::Object>& entry) { return entry == object; });
    if (listed) {
        return;
    }
    prebakeCashedListUI_.emplace_back(object);
    AddByName(newMenu);
    if (!cashedUIListTyped_.try_emplace(MenuTypeName(newMenu), &newMenu).second) {
        throw DuplicateKey(ReadableTypeName(newMenu));
    }
    // Doubling an empty history leaves it empty; Enqueue then gives it its first four places.
    selectQuene_.resize(selectQuene_.size() * 2);
}

IUIMenu* GUIManager::GetUI(std::string_view byName) {
    const GUIManager& manager = Manager();
    auto found = manager.cashedUIList_.find(byName);
    return found == manager.cashedUIList_.end() ? nullptr : found->second.Get();
}

IUIMenu* GUIManager::FindByType(std::string_view typeName) {
    const GUIManager& manager = Manager();
    auto found = manager.cashedUIListTyped_.find(typeName);
    return found == manager.cashedUIListTyped_.end() ? nullptr : found->second.Get();
}

IUIMenu* GUIManager::Selected() {
    return Manager().selectedUI_.Get();
}

// An unknown name becomes a null menu, which clears the focus instead of being ignored.
void GUIManager::Select(std::string_view byName) {
    Select(GetUI(byName));
}

// Does nothing for a menu that is inactive or already focused. A null menu takes the focus away
// without pushing the old one onto the history.
void GUIManager::Select(IUIMenu* menu) {
    GUIManager& manager = Manager();
    IUIMenu* focused = manager.selectedUI_.Get();
    if (menu && (menu == focused || !menu->IsActive())) {
        return;
    }
    if (auto* events = dynamic_cast<IEventUIMenu*>(focused)) {
        events->OnFocused(false);
    }
    if (menu) {
        // The old focus is pushed even when it is null: selecting A and then B from a fresh start
        // leaves null, A in the history. selectedUI_ changes before OnFocused(true), so that
        // callback already sees the new menu as Selected().
        manager.Enqueue(focused);
        manager.selectedUI_ = menu;
        if (manager.overlayedSelectedUI_) {
            MoveToFront(*menu);
        }
        if (auto* events = dynamic_cast<IEventUIMenu*>(menu)) {
            events->OnFocused(true);
        }
    } else {
        manager.selectedUI_ = MenuRef{};
    }
    manager.onSelectMenuHandler_.Invoke(menu);
}

void GUIManager::Open(std::string_view byName, bool select) {
    Open(GetUI(byName), select);
}

// An active menu is left as it is and does not gain the focus either, even with `select` set. A
// custom provider replaces the activation of the menu's object.
void GUIManager::Open(IUIMenu* menu, bool select) {
    if (!menu || menu->IsActive()) {
        return;
    }
    if (auto* custom = dynamic_cast<ICustomManageMenuProvider*>(menu)) {
        custom->ProvideOpen();
    } else if (engine::RectTransform* rect = menu->GetRectTransform()) {
        rect->GetGameObject().SetActive(true);
    }
    if (auto* events = dynamic_cast<IEventUIMenu*>(menu)) {
        events->OnOpen();
    }
    Manager().onOpenMenuHandler_.Invoke(menu);
    // Selection comes last because Select refuses inactive menus; one whose ProvideOpen has not
    // made it active by now is opened without focus.
    if (select) {
        Select(menu);
    }
}

bool GUIManager::Close(std::string_view byName) {
    return Close(GetUI(byName));
}

// Returns false, with no callbacks, for a null or inactive menu.
bool GUIManager::Close(IUIMenu* menu) {
    if (!menu || !menu->IsActive()) {
        return false;
    }
    if (auto* custom = dynamic_cast<ICustomManageMenuProvider*>(menu)) {
        custom->ProvideClose();
    } else if (engine::RectTransform* rect = menu->GetRectTransform()) {
        rect->GetGameObject().SetActive(false);
    }
    GUIManager& manager = Manager();
    // Read before OnClosed, so a focus change made inside that callback does not affect the
    // comparison below.
    IUIMenu* focused = manager.selectedUI_.Get();
    if (auto* events = dynamic_cast<IEventUIMenu*>(menu)) {
        events->OnClosed();
        if (menu == focused) {
            Select(manager.Dequeue());
        }
    }
    // Runs after any focus change, so for a focused menu that takes events the select step comes
    // before the close handler.
    manager.onCloseMenuHandler_.Invoke(menu);
    return true;
}

bool GUIManager::OverlayedSelectedUI() {
    return Manager().overlayedSelectedUI_;
}

// Switching it on raises the focused menu at once; switching it off leaves the sibling order as it
// is, and later selections stop raising menus.
void GUIManager::SetOverlayedSelectedUI(bool value) {
    GUIManager& manager = Manager();
    manager.overlayedSelectedUI_ = value;
    if (IUIMenu* focused = manager.selectedUI_.Get(); value && focused) {
        MoveToFront(*focused);
    }
}

GUIManager::MenuHandler& GUIManager::OnOpenMenuHandler() {
    return Manager().onOpenMenuHandler_;
}

GUIManager::MenuHandler& GUIManager::OnCloseMenuHandler() {
    return Manager().onCloseMenuHandler_;
}

GUIManager::MenuHandler& GUIManager::OnSelectMenuHandler() {
    return Manager().onSelectMenuHandler_;
}

void GUIManager::MoveToFront(IUIMenu& menu) {
    if (engine::RectTransform* rect = menu.GetRectTransform()) {
        rect->SetAsLastSibling();
    }
}

void GUIManager::Enqueue(IUIMenu* menu) {
    // quenePivot_ is both the number of entries and the next free place. A full history of 0
    // places grows to 4, one of 4 to 8.
    if (quenePivot_ == static_cast<int>(selectQuene_.size())) {
        selectQuene_.resize(std::max(kMinHistoryRoom, selectQuene_.size() * 2));
    }
    selectQuene_[quenePivot_++] = menu;
}

// Takes the newest entry first, so the history works as a stack. Null means either an empty
// history or a stored "no focus"; passed to Select, both clear the focus.
IUIMenu* GUIManager::Dequeue() {
    if (quenePivot_ == 0) {
        return nullptr;
    }
    --quenePivot_;
    IUIMenu* entry = selectQuene_[quenePivot_].Get();
    // Clears the place so that the history keeps no reference to a menu it has given back.
    selectQuene_[quenePivot_] = MenuRef{};
    return entry;
}

}  // namespace Menus
