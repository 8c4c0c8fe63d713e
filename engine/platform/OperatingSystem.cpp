/*
 * Asks Android for the device's API level and throws if the answer is not positive; a build for
 * another system contains only a throw.
 */
#include "engine/platform/OperatingSystem.h"

#include <stdexcept>

#ifdef __ANDROID__
#include <android/api-level.h>
#endif

namespace engine {

int OperatingSystem::AndroidVersion() {
#ifdef __ANDROID__
    const int level = android_get_device_api_level();
    if (level <= 0) {
        throw std::runtime_error("Android did not report its API level");
    }
    return level;
#else
    throw std::runtime_error("Android version query is only available on Android");
#endif
}

}  // namespace engine
