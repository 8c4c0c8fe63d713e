#pragma once
// A world with a canvas, menus that write every hook they receive into a journal, and a
// GUIManager whose listeners write into the same journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/framework/EventManager.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/menus/ICustomManageMenuProvider.h"
#include "src/ui/menus/UIMenu.h"

namespace menus_test {

using Journal = std::vector<std::string>;

// Writes "<name>.OnOpen", "<name>.OnClosed", "<name>.OnFocused(true|false)".
class RecordingMenu : public Menus::UIMenu {
public:
    explicit RecordingMenu(Journal& journal) : journal_(journal) {}

protected:
    // Notes whether the menu is already shown or hidden when told.
    void OnOpen() override { journal_.push_back(Name() + ".OnOpen" + Shown()); }
    void OnClosed() override { journal_.push_back(Name() + ".OnClosed" + Shown()); }
    void OnFocused(bool focused) override {
        journal_.push_back(Name() + ".OnFocused(" + (focused ? "true" : "false") + ")");
    }

private:
    std::string Shown() const { return IsActive() ? " shown" : " hidden"; }

    Journal& journal_;
};

class OtherMenu : public RecordingMenu {
    using RecordingMenu::RecordingMenu;
};

// Shows and hides itself through a flag of its own; its object stays on.
class CustomMenu : public RecordingMenu, public Menus::ICustomManageMenuProvider {
public:
    using RecordingMenu::RecordingMenu;
    bool IsActive() const override { return shown; }
    void ProvideOpen() override { shown = true; }
    void ProvideClose() override { shown = false; }

    bool shown = false;
};

class MenuFixture : public ::testing::Test {
protected:
    ~MenuFixture() override { EventManager::Reset(); }

    // A menu object under the canvas, shown or hidden.
    template <class Menu = RecordingMenu>
    Menu& AddMenu(const std::string& name, bool shown, bool isConst = true) {
        engine::RectTransform& rect =
            engine::RectTransform::CreateObject(name, &Root().GetTransform());
        rect.GetGameObject().SetActive(false);  // wakes below, once IsConst is set
        Menu& menu = rect.GetGameObject().AddComponent<Menu>(journal);
        menu.SetIsConst(isConst);
        rect.GetGameObject().SetActive(shown);
        return menu;
    }

    // The manager, woken with `listed` as its pre-registered list.
    Menus::GUIManager& StartManager(std::vector<engine::Ref<engine::Object>> listed) {
        engine::GameObject& object = engine::GameObject::Create("GUIManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<Menus::GUIManager>();
        manager.PrebakeCashedListUI() = std::move(listed);
        object.SetActive(true);
        return manager;
    }

    void RecordHandlers() {
        using Handler = Menus::GUIManager::MenuHandler::Callback;
        Menus::GUIManager::OnOpenMenuHandler().Add(Handler::Owned(
            Root(), [journal = &journal](Menus::IUIMenu* m) { Note(*journal, "Open", m); }));
        Menus::GUIManager::OnCloseMenuHandler().Add(Handler::Owned(
            Root(), [journal = &journal](Menus::IUIMenu* m) { Note(*journal, "Close", m); }));
        Menus::GUIManager::OnSelectMenuHandler().Add(Handler::Owned(
            Root(), [journal = &journal](Menus::IUIMenu* m) { Note(*journal, "Select", m); }));
    }

    static void Note(Journal& journal, const char* handler, Menus::IUIMenu* menu) {
        journal.push_back(std::string("On") + handler + "MenuHandler(" +
                          (menu ? menu->Name() : "none") + ")");
    }

    engine::Canvas& Root() {
        if (!canvas_) {
            canvas_ = &engine::RectTransform::CreateObject("Canvas")
                           .GetGameObject()
                           .AddComponent<engine::Canvas>();
        }
        return *canvas_;
    }

    engine::World world;
    Journal journal;

private:
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace menus_test
