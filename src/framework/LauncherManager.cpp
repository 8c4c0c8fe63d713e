/*
 * Turns the designer's component lists into typed targets, then calls them in list order. All
 * three lists are converted at registration, so their errors are logged before any target runs,
 * and Start only walks targets prepared earlier.
 */
#include "src/framework/LauncherManager.h"

#include <string>

#include "engine/core/TypeName.h"
#include "engine/log/Debug.h"
#include "engine/timers/Timers.h"

template <class I>
void LauncherManager::Convert(const std::vector<engine::Ref<engine::Component>>& listed,
                              std::string_view listName, std::vector<Target<I>>& into) {
    for (size_t i = 0; i < listed.size(); ++i) {
        engine::Component* component = listed[i].Get();
        // A null component casts to null, so it gets the same error as one of the wrong type.
        if (I* view = dynamic_cast<I*>(component)) {
            into.push_back({component, view});
            continue;
        }
        // The index is the position in the designer's list, not in `into`, where skipped entries
        // leave no gap.
        engine::Debug::LogError("LauncherManager: entry " + std::to_string(i) + " of " +
                                    std::string(listName) + " does not implement " +
                                    std::string(engine::TypeName<I>()),
                                this);
    }
}

template <class I>
void LauncherManager::CallEach(const std::vector<Target<I>>& targets, void (I::*operation)()) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // Checked right before each call, because an earlier target may have destroyed a later
        // one.
        if (I* target = targets[i].Get()) {
            (target->*operation)();
        }
    }
}

void LauncherManager::AwakeSingletone() {
    Convert(globalAwakes, "globalAwakes", iGlobalAwakes_);
    Convert(awakes, "awakes", iAwakes_);
    Convert(starts, "starts", iStarts_);
    if (!inited_) {
        CallEach(iGlobalAwakes_, &ILauncherGlobalAwake::AwakeGlobal);
    }
    CallEach(iAwakes_, &ILauncherAwake::AwakeLauncher);
    // Touches only the static flag, so it may fire after this launcher is gone.
    engine::Stream::TimerFrame(2).Subscribe([] { inited_ = true; });
}

void LauncherManager::Start() {
    CallEach(iStarts_, &ILauncherStart::StartLauncher);
}
