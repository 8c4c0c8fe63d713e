#pragma once

#include <string>

namespace engine {

// $XDG_DATA_HOME/NAME/prefs, or $HOME/.local/share/NAME/prefs when XDG_DATA_HOME is unset or
// not absolute, NAME being Application::Name(). Without either, a path relative to the working
// folder.
std::string DefaultPrefsPath();

}  // namespace engine
