#pragma once
// Global switches (debug console, input scheme) and the bot nicknames.

#include <string>
#include <vector>

#include "src/data/DefaultNicknames.h"

struct DataInstaller {
    bool DebugMode = false;
    bool EnableAds = false;
    bool TapControl = false;
    bool JoystickControl = false;
    bool ShowJoystick = false;
    bool SwipeControl = false;
    std::vector<std::string> Nicknames = DefaultNicknames();
};
