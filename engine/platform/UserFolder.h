#pragma once
// The folders of the user's own files, as the XDG base directories name them. Any thread.

#include <filesystem>

namespace engine {

// $`variable` (XDG_STATE_HOME, XDG_CACHE_HOME, ...) when it is set to an absolute path, else
// $HOME/`underHome` (".local/state", ".cache", ...); empty when neither is usable.
std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& underHome);

}  // namespace engine
