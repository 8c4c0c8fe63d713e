#pragma once
// Values that replace the stored coins and improvement levels (-1: no override; only while
// Enable is true), and the language choice ("system": the device's), which always applies.

#include <string>

struct OverridesInstaller {
    bool Enable = true;
    int Coins = -1;
    int Improvement0Level = -1;
    int Improvement1Level = -1;
    std::string LanguageCode = "system";
};
