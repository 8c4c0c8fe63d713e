#pragma once
// What the game may ask about the device: its language and its operating system.

#include "engine/platform/OperatingSystem.h"
#include "engine/platform/SystemLanguage.h"
