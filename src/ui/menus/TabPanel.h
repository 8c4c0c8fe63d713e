#pragma once
// Binds a row of tab buttons to a set of pages: the n-th button (children without a button
// take no index) shows the n-th page and hides the others. No page is selected at start.
// Main thread only.

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Engine.h"

namespace Menus {

class TabPanel : public engine::Component {
public:
    // Told the index of each page selected.
    engine::CallbackList<int> OnPageSelected;

    void SetTabButtonsParent(engine::Ref<engine::Transform> parent) { tabButtonsParent = parent; }
    void SetTabPagesParent(engine::Ref<engine::Transform> parent) { tabPagesParent = parent; }
    const std::vector<engine::Ref<engine::GameObject>>& Pages() const { return pages; }

    // Shows page `index` alone. An index outside the pages throws std::out_of_range naming
    // it, and no page changes.
    void SelectPage(int index);

protected:
    // Collects the pages and binds the buttons.
    void Start() override;

private:
    engine::Ref<engine::Transform> tabButtonsParent;
    engine::Ref<engine::Transform> tabPagesParent;
    std::vector<engine::Ref<engine::GameObject>> pages;  // collected at start
};

}  // namespace Menus
