#pragma once
// Called by the LauncherManager each time a launcher registers, in the order of its list.

class ILauncherAwake {
public:
    virtual void AwakeLauncher() = 0;

protected:
    ~ILauncherAwake() = default;
};
