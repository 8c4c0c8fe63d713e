#pragma once

#include <string>

namespace engine {

// $XDG_DATA_HOME/facesculpt/prefs, or $HOME/.local/share/facesculpt/prefs when XDG_DATA_HOME is
// unset or not absolute. Without either, a path relative to the working folder.
std::string DefaultPrefsPath();

}  // namespace engine
