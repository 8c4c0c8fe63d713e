/*
 * Keeps triggers and bools in short lists keyed by a hash of their name, and turns a trigger into
 * a pose. Setting a trigger records it, looks its hash up among the bindings and applies the bound
 * pose by name, which writes local rotations to bones found in the object's subtree. Bindings and
 * poses meet only when the trigger is set, so they may be registered in either order, as long as
 * both come first.
 */
#include "engine/animation/Animator.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

// Depth first, the object itself first; inactive children count.
Transform* FindBone(Transform& root, std::string_view name) {
    if (root.GetGameObject().Name() == name) {
        return &root;
    }
    for (Transform* child : root.Children()) {
        if (Transform* found = FindBone(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Animator::Animator() {
    triggers_.reserve(kReservedParameters);
    bools_.reserve(kReservedParameters);
    history_.reserve(kHistoryLength);
}

int Animator::StringToHash(std::string_view name) {
    // Hashing starts from the FNV offset basis; each byte is mixed in by XOR before the
    // multiplication by the FNV prime.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // Through uint8_t, because a signed char above 127 would be sign-extended and flip the
        // upper 24 bits too, giving another hash where char is signed.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // Keeps the 32 bits, so a hash may be negative: "a" gives 0xE40C292C, below zero as an int.
    return static_cast<int>(hash);
}

template <class List>
auto* Animator::Find(List& list, int hash) {
    // Taking the type from the list makes this a pointer to const for a const list, so one
    // template serves both the setters and the const queries.
    decltype(&list.front()) found = nullptr;
    for (auto& entry : list) {
        if (entry.hash == hash) {
            found = &entry;
            break;
        }
    }
    return found;
}

void Animator::SetTrigger(int hash) {
    Trigger* trigger = Find(triggers_, hash);
    if (!trigger) {
        trigger = &triggers_.emplace_back(Trigger{hash, false, 0});
    }
    // A trigger that is already set is counted, recorded and posed again.
    trigger->set = true;
    ++trigger->count;
    // Dropping the oldest entry before the push keeps the size at 64 or less, within the reserved
    // room.
    if (history_.size() == kHistoryLength) {
        history_.erase(history_.begin());  // a short shift, in the room already made
    }
    history_.push_back(hash);
    if (const PoseBinding* binding = Find(bindings_, hash)) {
        ApplyPose(binding->pose);
    }
}

void Animator::ResetTrigger(int hash) {
    // An unknown hash adds no entry; for a known one the count and the history stay.
    if (Trigger* trigger = Find(triggers_, hash)) {
        trigger->set = false;
    }
}

bool Animator::IsTriggerSet(int hash) const {
    const Trigger* trigger = Find(triggers_, hash);
    return trigger && trigger->set;
}

int Animator::TriggerCount(int hash) const {
    const Trigger* trigger = Find(triggers_, hash);
    return trigger ? trigger->count : 0;
}

void Animator::SetBool(int hash, bool value) {
    if (Flag* flag = Find(bools_, hash)) {
        flag->value = value;
    } else {
        bools_.push_back({hash, value});
    }
}

bool Animator::GetBool(int hash) const {
    const Flag* flag = Find(bools_, hash);
    return flag && flag->value;
}

void Animator::AddPose(AnimatorPose pose) {
    for (AnimatorPose& existing : poses_) {
        if (existing.name == pose.name) {
            // Bindings hold the pose's name, so they pick up the replacement the next time their
            // trigger is set.
            existing = std::move(pose);
            return;
        }
    }
    poses_.push_back(std::move(pose));
}

void Animator::ApplyPose(std::string_view poseName) {
    const AnimatorPose* pose = nullptr;
    for (const AnimatorPose& candidate : poses_) {
        if (candidate.name == poseName) {
            pose = &candidate;
            break;
        }
    }
    if (!pose) {
        Debug::LogError("Animator on '" + GetGameObject().Name() + "' has no pose '" +
                            std::string(poseName) + "'",
                        this);
        return;
    }
    // Bones the pose doesn't list keep their present rotation; if one is listed twice, the later
    // entry wins.
    for (const BoneRotation& bone : pose->bones) {
        Transform* target =
            bone.bone.empty() ? &GetTransform() : FindBone(GetTransform(), bone.bone);
        if (!target) {
            Debug::LogError("Animator pose '" + pose->name + "': no bone '" + bone.bone +
                                "' under '" + GetGameObject().Name() + "'",
                            this);
            continue;
        }
        target->SetLocalRotation(Quat::Euler(bone.localEulerAngles));
    }
}

void Animator::BindPoseToTrigger(std::string_view triggerName, std::string poseName) {
    int hash = StringToHash(triggerName);
    // A trigger has one binding at most. The pose name isn't checked here: an unknown one is
    // logged when the trigger is set.
    if (PoseBinding* binding = Find(bindings_, hash)) {
        binding->pose = std::move(poseName);
    } else {
        bindings_.push_back({hash, std::move(poseName)});
    }
}

}  // namespace engine
