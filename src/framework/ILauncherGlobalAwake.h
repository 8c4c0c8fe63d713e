#pragma once
// Called by the LauncherManager once per application run, while the app is still launching, in the
// order of its list.

class ILauncherGlobalAwake {
public:
    virtual void AwakeGlobal() = 0;

protected:
    ~ILauncherGlobalAwake() = default;
};
