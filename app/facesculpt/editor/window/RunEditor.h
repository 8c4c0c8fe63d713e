#pragma once
// "facesculpt edit [--assets DIR]": the designer's editor in a window (or headless, for a
// screenshot), on a world of its own whose store stays in memory, so editing and play-testing
// never touch a player's progress.

#include <filesystem>
#include <ostream>

#include "app/host/CommandLine.h"

namespace app {

// The editor's window size when the command line gives none: landscape, room for the panel
// beside the scene.
inline constexpr int kEditorWidth = 1280;
inline constexpr int kEditorHeight = 800;

// Returns the exit code: 0 closed, 1 the files or the window could not be opened.
int RunEditor(CommandLine line, const std::filesystem::path& assetsRoot, std::ostream& err);

}  // namespace app
