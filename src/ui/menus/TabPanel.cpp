/*
 * Pairs buttons with pages by position alone. Start stores weak handles to the pages and gives
 * each button its index, and a click then runs SelectPage. Both parents must be set before Start.
 */
#include "src/ui/menus/TabPanel.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"

namespace Menus {

void TabPanel::Start() {
    pages.clear();
    for (engine::Transform* page : tabPagesParent->Children()) {
        pages.emplace_back(&page->GetGameObject());
    }
    int k = 0;
    for (engine::Transform* child : tabButtonsParent->Children()) {
        auto* button = child->GetGameObject().GetComponent<engine::Button>();
        if (!button) {
            // Skipped before k advances: for the children button, label, button, the indices are 0
            // and 1.
            continue;
        }
        button->OnClick() +=
            engine::Delegate<void()>::Owned(*this, [panel = this, k] { panel->SelectPage(k); });
        ++k;
    }
}

// The index is checked before any page is touched.
void TabPanel::SelectPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        throw std::out_of_range("TabPanel.SelectPage: page " + std::to_string(index) +
                                " is outside the " + std::to_string(pages.size()) + " pages");
    }
    for (const engine::Ref<engine::GameObject>& page : pages) {
        if (engine::GameObject* live = page.Get(); live && live->ActiveSelf()) {
            live->SetActive(false);
        }
    }
    if (engine::GameObject* chosen = pages[static_cast<size_t>(index)].Get()) {
        chosen->SetActive(true);
    }
    // Also sent when the chosen page was already showing.
    OnPageSelected.Invoke(index);
}

}  // namespace Menus
