#pragma once
// The game's version, as the analytics record and a user reports it, and the first word of its
// preference files.

#include <string_view>

namespace app {

inline constexpr const char* kVersion = "0.1.0";
// Every store the game ever wrote begins with it: it never changes.
inline constexpr std::string_view kPrefsMarker = "facesculpt-prefs";

}  // namespace app
