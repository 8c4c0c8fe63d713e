#pragma once
// Behaviour attached to one state of the object's StateMachine: a component named exactly
// like its state (its class's compile-time name), receiving enter, update, rare update and
// exit calls. T is the data component the states of the object share (StateData or a
// subclass).
//
// A change requested before the state's first update (from OnEnter, when the machine is in
// the middle of a transition) waits for that update, which then makes the change instead
// of calling OnUpdate. The machine's listeners are bound to this component through weak
// handles, so a state destroyed during a transition is never called after its release.

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/statemachine/StateMachine.h"

template <class T>
class State : public engine::Component {
public:
    // The state exited last was S.
    template <class S>
    bool IsFrom() const {
        return data_->PrevState == engine::ShortTypeName<S>();
    }

    const std::string& StateName() const { return stateName_; }

protected:
    virtual void AwakeState() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnRareUpdate() {}
    virtual void OnExit() {}

    // Updates between two rare updates, from the next reset of the countdown on.
    void SetRareUpdateSkipFrames(int count) { skipFramesCount_ = count; }
    bool IsCurrent() const {
        return stateMachine_ && stateMachine_->CurrentStateName() == stateName_;
    }
    void ChangeState(std::string_view toStateName);
    template <class S>
    void ChangeState() {
        ChangeState(engine::ShortTypeName<S>());
    }

    T& Data() const { return *data_; }

    void Awake() final;
    void OnDestroy() final;

private:
    using Listener = engine::Delegate<void()>;

    void HandleEnter();
    void HandleUpdate();
    void HandleExit();
    engine::StateNode* Node() const {
        return stateMachine_ ? stateMachine_->FindState(stateName_) : nullptr;
    }

    std::string stateName_;
    engine::Ref<T> data_;
    engine::Ref<engine::StateMachine> stateMachine_;
    int skipFramesCount_ = 10;
    int skipFramesTimer_ = 0;
    bool isEntered_ = false;
    bool isChangedOnEnter_ = false;
    std::string stateNameToChange_;
};

template <class T>
void State<T>::Awake() {
    const std::string_view type = TypeName();
    const size_t colon = type.rfind("::");
    stateName_ = colon == std::string_view::npos ? type : type.substr(colon + 2);
    data_ = GetComponent<T>();
    stateMachine_ = GetComponent<engine::StateMachine>();
    engine::StateNode* node = Node();
    if (!node) {
        engine::Debug::LogError("State " + stateName_ + " not found in state machine", this);
        return;
    }
    node->Entered.Add(Listener::template Bind<&State::HandleEnter>(this));
    node->Updated.Add(Listener::template Bind<&State::HandleUpdate>(this));
    node->Exited.Add(Listener::template Bind<&State::HandleExit>(this));
    AwakeState();
}

template <class T>
void State<T>::OnDestroy() {
    if (engine::StateNode* node = Node()) {
        node->Entered.Remove(Listener::template Bind<&State::HandleEnter>(this));
        node->Updated.Remove(Listener::template Bind<&State::HandleUpdate>(this));
        node->Exited.Remove(Listener::template Bind<&State::HandleExit>(this));
    }
}

template <class T>
void State<T>::HandleEnter() {
    data_->CurrentState = stateName_;
    isEntered_ = false;
    isChangedOnEnter_ = false;
    OnEnter();
    skipFramesTimer_ = skipFramesCount_;
}

template <class T>
void State<T>::HandleUpdate() {
    isEntered_ = true;
    if (isChangedOnEnter_) {
        ChangeState(stateNameToChange_);
        return;
    }
    OnUpdate();
    if (--skipFramesTimer_ <= 0) {
        OnRareUpdate();
        skipFramesTimer_ = skipFramesCount_;
    }
}

template <class T>
void State<T>::HandleExit() {
    data_->PrevState = stateName_;
    OnExit();
}

template <class T>
void State<T>::ChangeState(std::string_view toStateName) {
    if (stateMachine_ && stateMachine_->Trigger(toStateName)) {
        return;
    }
    if (isEntered_) {
        engine::Debug::LogError(
            "Transition from " + stateName_ + " to " + std::string(toStateName) + " not found",
            this);
        return;
    }
    stateNameToChange_ = toStateName;
    isChangedOnEnter_ = true;
}
