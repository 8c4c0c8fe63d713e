#pragma once
// Whole numbers as label text without building strings: the cached CMath::Digits for 0 to
// 100, the decimal digits written into a caller's buffer for any other value (a player past
// level 99 still gets a number).

#include <array>
#include <string_view>

using NumberBuffer = std::array<char, 12>;  // room for any 32-bit int and its sign

// The decimal text of `value`; points into the digit table or into `buffer`.
std::string_view NumberText(int value, NumberBuffer& buffer);
