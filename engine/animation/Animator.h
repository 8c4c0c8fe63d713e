#pragma once
// The animator's parameters without a state machine: triggers and bools by name or by hash
// (StringToHash), recorded so that tests and tools can see what the game asked for. A
// trigger stays set until ResetTrigger, since no transition consumes it.
//
// Poses stand in for animation states: AddPose registers one, BindPoseToTrigger applies it
// the moment that trigger is set. Room for kReservedParameters triggers and as many bools is
// made with the animator, and the history keeps the last kHistoryLength triggers in room of its
// own, so setting a parameter in play allocates nothing (only a trigger or bool past the
// reserved count grows its list once).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorPose.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    static constexpr size_t kReservedParameters = 16;
    static constexpr size_t kHistoryLength = 64;

    Animator();

    // A stable 32-bit hash of the name (FNV-1a), the same in every run.
    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    // Set and not reset since.
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int hash) const;

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    // False for a bool never set.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;

    // Times the trigger was set since the animator was made.
    int TriggerCount(std::string_view name) const { return TriggerCount(StringToHash(name)); }
    int TriggerCount(int hash) const;
    // Hashes of the last kHistoryLength triggers set, oldest first; LastTrigger() is 0 before
    // the first.
    const std::vector<int>& TriggerHistory() const { return history_; }
    int LastTrigger() const { return history_.empty() ? 0 : history_.back(); }

    // Replaces a pose of the same name.
    void AddPose(AnimatorPose pose);
    // Applies the pose now. An unknown pose, or a bone that is not under this object, is
    // logged as an error naming it; the other bones are still set.
    void ApplyPose(std::string_view poseName);
    void BindPoseToTrigger(std::string_view triggerName, std::string poseName);

private:
    struct Trigger {
        int hash;
        bool set;
        int count;
    };
    struct Flag {
        int hash;
        bool value;
    };
    struct PoseBinding {
        int hash;  // of the trigger
        std::string pose;
    };
    // The entry with that hash, or nullptr; const-ness follows the list.
    template <class List>
    static auto* Find(List& list, int hash);

    std::vector<Trigger> triggers_;
    std::vector<Flag> bools_;
    std::vector<int> history_;
    std::vector<AnimatorPose> poses_;
    std::vector<PoseBinding> bindings_;
};

}  // namespace engine
