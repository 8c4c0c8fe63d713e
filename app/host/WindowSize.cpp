/*
 * Picks the window size as a whole number of 9x16 steps.
 */
#include "app/host/WindowSize.h"

#include <algorithm>

namespace app {
namespace {

constexpr int kLargestStep = 80;  // 720x1280

}  // namespace

WindowSize DefaultWindowSize(int usableWidth, int usableHeight) {
    const int byHeight = usableHeight * 9 / 10 / 16;
    const int byWidth = usableWidth / 9;
    // A usable 1920x1080 gives 60 by height and 213 by width, so 540x960.
    const int step = std::max(1, std::min({kLargestStep, byHeight, byWidth}));
    return {9 * step, 16 * step};
}

}  // namespace app
