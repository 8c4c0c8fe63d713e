/*
 * Builds the path from the environment alone, without creating or checking any folder.
 */
#include "engine/prefs/DefaultPrefsPath.h"

#include <cstdlib>

#include "engine/platform/Application.h"

namespace engine {

std::string DefaultPrefsPath() {
    const std::string kRelativePath = Application::Name() + "/prefs";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/" + kRelativePath;
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; used as it is, it would put the path under the root folder.
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/" + kRelativePath;
    }
    return kRelativePath;
}

}  // namespace engine
