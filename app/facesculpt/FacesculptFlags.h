#pragma once
// The flags facesculpt adds to every game's command line: the built-in player, the scene to
// open and the designer's commands.

#include <string>

#include "app/host/CommandLine.h"

namespace app {

struct FacesculptOptions {
    bool autoplay = false;         // the built-in player plays
    int levels = 1;                // levels the built-in player plays before the run ends
    std::string patternsFile;      // "patterns FILE": list that material registry and exit
    bool validate = false;         // "validate": check every designer file and exit
    std::string contactSheetPath;  // "contact-sheet OUT.png": every level's faces, then exit
    bool edit = false;             // "edit": the designer's editor instead of the game
    std::string scene = "level";   // the registered scene to open, by name (case ignored)
};

// The flags, read into `options`, which must outlive them.
GameFlags FacesculptFlags(FacesculptOptions& options);

}  // namespace app
