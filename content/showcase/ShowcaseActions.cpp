/*
 * Turns button presses into calls on the material selector, the throw arc and the menu conveyor,
 * holding its targets as references that are checked before use.
 */
#include "content/showcase/ShowcaseActions.h"

#include "content/showcase/ShowcasePopUp.h"
#include "content/showcase/ShowcaseStatus.h"
#include "src/input/Trajectory.h"
#include "src/materials/MaterialSelector.h"
#include "src/ui/menus/GUIConveyor.h"

void ShowcaseActions::SwitchPattern(bool spread) {
    using MatEditor::MaterialSelector;
    // The index past the last supported pattern wraps round to 0.
    const int next = MaterialSelector::SelectedIndex() + 1;
    MaterialSelector::ChangeGlobalIndex(MaterialSelector::SupportPatternIndex(next) ? next : 0,
                                        spread);
}

void ShowcaseActions::Throw() {
    Trajectory* arc = arc_.Get();
    // A set MovingObject means a trip is under way, so a second press changes nothing.
    if (arc && thrown_ && !arc->MovingObject) {
        arc->MovingObject = thrown_;
    }
}

void ShowcaseActions::QueuePopUps() {
    // The callback captures the status reference, not this component, and tests it when the
    // conveyor ends.
    Menus::GUIConveyor::Instance()
        ->StartConveyor([status = status_] {
            if (ShowcaseStatus* live = status.Get()) {
                live->OnConveyorEnd();
            }
        })
        .AddMenu<ShowcasePopUp1>()
        .AddMenu<ShowcasePopUp2>()
        .AddMenu<ShowcasePopUp3>();
}
