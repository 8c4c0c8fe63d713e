/*
 * Each accessor owns one function-local static, built on its first call and shared by all callers,
 * so use during static initialisation does not depend on the order of source files.
 */
#include "src/framework/EventManager.h"

GlobalEvent<>& EventManager::OnStartGame() {
    static GlobalEvent<> event;
    return event;
}

GlobalEvent<EndGameStatus>& EventManager::OnEndGame() {
    static GlobalEvent<EndGameStatus> event;
    return event;
}

GlobalEvent<>& EventManager::OnFinalMoveCam() {
    static GlobalEvent<> event;
    return event;
}

engine::CallbackList<float, engine::Color>& EventManager::OnSliderValueChange() {
    static engine::CallbackList<float, engine::Color> callbacks;
    return callbacks;
}

engine::CallbackList<>& EventManager::OnClickDoneButton() {
    static engine::CallbackList<> callbacks;
    return callbacks;
}

// The objects themselves stay, so references obtained earlier still name the same events; going
// through the accessors also creates those not used before.
void EventManager::Reset() {
    OnClickDoneButton().Clear();
    OnSliderValueChange().Clear();
    OnStartGame().Dispose();
    OnEndGame().Dispose();
    OnFinalMoveCam().Dispose();
}
