#include "engine/platform/UserFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& underHome) {
    const char* value = std::getenv(variable);
    if (value && std::filesystem::path(value).is_absolute()) {
        return value;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / underHome;
    }
    return {};
}

}  // namespace engine
