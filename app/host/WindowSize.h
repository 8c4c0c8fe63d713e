#pragma once
// The window's size when the command line gives none: portrait 9:16, as on a phone.

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The largest 9:16 size (in whole steps of 9x16) whose height fits 90 % of the display's usable
// height and whose width fits its usable width, at most 720x1280; never below 9x16.
WindowSize DefaultWindowSize(int usableWidth, int usableHeight);

}  // namespace app
