#pragma once
// Called by the LauncherManager before the launcher's first frame, in the order of its list.

class ILauncherStart {
public:
    virtual void StartLauncher() = 0;

protected:
    ~ILauncherStart() = default;
};
