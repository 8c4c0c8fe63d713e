#pragma once
// Calls chosen components in a fixed order when the scene starts: at its registration the
// global awakes (only while the application is launching), then the awakes; before its first
// frame the starts. Two frames after the first launcher registered, the application counts
// as launched.

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "src/framework/ILauncherAwake.h"
#include "src/framework/ILauncherGlobalAwake.h"
#include "src/framework/ILauncherStart.h"
#include "src/framework/Singleton.h"

class LauncherManager : public Singleton<LauncherManager> {
public:
    // Set by the designer, in call order. An entry that does not implement the list's
    // interface is skipped with an error.
    std::vector<engine::Ref<engine::Component>> globalAwakes;  // ILauncherGlobalAwake
    std::vector<engine::Ref<engine::Component>> awakes;        // ILauncherAwake
    std::vector<engine::Ref<engine::Component>> starts;        // ILauncherStart

    // True from application start until two frames after the first launcher registered.
    static bool IsAppLaunching() { return !inited_; }

protected:
    void AwakeSingletone() override;
    void Start() override;

private:
    friend struct LauncherManagerTestAccess;

    // A listed component seen through its interface; once it is destroyed, it gets no calls.
    template <class I>
    struct Target {
        engine::Ref<engine::Component> component;
        I* view;
        I* Get() const { return component && !component->IsDestroying() ? view : nullptr; }
    };

    template <class I>
    void Convert(const std::vector<engine::Ref<engine::Component>>& listed,
                 std::string_view listName, std::vector<Target<I>>& into);
    template <class I>
    static void CallEach(const std::vector<Target<I>>& targets, void (I::*operation)());

    std::vector<Target<ILauncherGlobalAwake>> iGlobalAwakes_;
    std::vector<Target<ILauncherAwake>> iAwakes_;
    std::vector<Target<ILauncherStart>> iStarts_;

    static inline bool inited_ = false;  // never goes back to false during the run
};
