#pragma once
// The built-in bot nicknames: 107 distinct player-style handles of 4 to 16 characters.

#include <string>
#include <vector>

const std::vector<std::string>& DefaultNicknames();
