/*
 * Each enabling of the screen starts the countdown over, through the timer handed in beforehand.
 */
#include "src/ui/screens/ReviveMenu.h"

void ReviveMenu::OnEnable() {
    reviveTimer_->RestartTimer();
}
