#pragma once
// The line the autoplay prints when a level ends: one JSON object, no spaces.

#include <cstdint>
#include <string>

namespace app {

struct LevelEndReport {
    int level = 0;        // the level number the player saw (stored "Level" + 1)
    int index = 0;        // the level index played (stored "CurrentLevel")
    float percent = 0.f;  // the match given to the end of the level
    int64_t frames = 0;   // frames since the level's scene was loaded
};

// {"event":"level_end","level":L,"index":I,"percent":P,"frames":F}, P in the shortest form
// that reads back as the same float; a non-finite P is written as null.
std::string FormatLevelEnd(const LevelEndReport& report);

}  // namespace app
