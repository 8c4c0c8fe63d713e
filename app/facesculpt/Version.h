#pragma once
// The game's version, as the analytics record and a user reports it.

namespace app {

inline constexpr const char* kVersion = "0.1.0";

}  // namespace app
