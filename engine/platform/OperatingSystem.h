#pragma once
// Facts about the operating system the game runs on.

namespace engine {

class OperatingSystem {
public:
    // The Android API level (28 for Android 9). Throws std::runtime_error on any other system,
    // or when Android does not report it. Safe from any thread.
    static int AndroidVersion();
};

}  // namespace engine
