#include "src/console/ConsoleButtonController.h"

void ConsoleButtonController::Start() {
    if (!debugMode_ || !debugMode_()) {
        return;
    }
    // A missing console is the scene's fault: the handle throws, and the frame loop logs it.
    console_->GetGameObject().SetActive(true);
    console_->SetEnabled(true);
}
