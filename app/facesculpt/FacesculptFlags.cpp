/*
 * Builds the table of game flags, each with its help texts and a handler that writes into the
 * caller's options. A handler refuses its value by setting `error` and returning false. What
 * depends on two flags together is left to the check, which reads what the handlers stored and so
 * means something only after they have run.
 */
#include "app/facesculpt/FacesculptFlags.h"

#include <charconv>
#include <memory>

namespace app {

GameFlags FacesculptFlags(FacesculptOptions& options) {
    // Whether --levels was given, for the check that it comes with --autoplay.
    auto levelsGiven = std::make_shared<bool>(false);
    GameFlags game;
    game.flags = {
        {"patterns", "FILE", "patterns FILE [--assets DIR]",
         "list the patterns and properties of the material registry\n"
         "FILE (its materials named from DIR's material library)",
         [&options](const std::string& file, std::string&) {
             options.patternsFile = file;
             return true;
         },
         "patterns needs a registry file"},
        {"validate",
         "",
         "validate [--assets DIR]",
         "check every designer file, one path:field: message line\n"
         "per fault; exit 1 when there is any",
         [&options](const std::string&, std::string&) {
             // The command is only recorded here, and no handler looks at the others: giving both
             // validate and edit sets both fields.
             options.validate = true;
             return true;
         },
         {}},
        {"contact-sheet", "OUT.png", "contact-sheet OUT.png [--assets DIR] [--seed S]",
         "every level in play order, its distorted start face\n"
         "beside its target face, in one PNG grid",
         [&options](const std::string& file, std::string& error) {
             // An argument can be present and still be empty, as "" in a shell, so the handler
             // tests for it too.
             if (file.empty()) {
                 error = "contact-sheet needs an output PNG file";
                 return false;
             }
             options.contactSheetPath = file;
             return true;
         },
         "contact-sheet needs an output PNG file"},
        {"edit",
         "",
         "edit [--assets DIR]",
         "the designer's editor: levels, faces, looks and overrides\n"
         "edited live, checked and saved (a window; headless\n"
         "with --screenshot for a picture of it)",
         [&options](const std::string&, std::string&) {
             options.edit = true;
             return true;
         },
         {}},
        {"--autoplay",
         "",
         "[--autoplay [--levels N]]",
         "the built-in player plays, printing one\n"
         "JSON line per finished level (no frame limit unless\n"
         "--frames gives one)",
         [&options](const std::string&, std::string&) {
             options.autoplay = true;
             return true;
         },
         {}},
        {"--levels",
         "N",
         "",
         "levels the built-in player plays (default 1)",
         [&options, levelsGiven](const std::string& value, std::string& error) {
             // The number goes straight into options.levels, even when the handler then refuses
             // it: "3x" leaves 3 there and "0" leaves 0. Text without a number, or one too big for
             // an int, leaves the old value.
             const auto [end, ec] =
                 std::from_chars(value.data(), value.data() + value.size(), options.levels);
             if (ec != std::errc() || end != value.data() + value.size() || options.levels < 1) {
                 error = "--levels needs a whole number >= 1, got '" + value + "'";
                 return false;
             }
             *levelsGiven = true;
             return true;
         },
         {}},
        {"--scene",
         "NAME",
         "[--scene NAME]",
         "open the scene NAME (default: level; showcase: the\n"
         "template's tools, played with --autoplay by its scripted\n"
         "tour, one JSON line per step)",
         [&options](const std::string& name, std::string&) {
             // Any name is accepted here, even one that matches no scene.
             options.scene = name;
             return true;
         },
         {}},
    };
    // The --levels handler and this check both live on after the function returns and must see the
    // same flag, hence the shared pointer instead of a local bool.
    game.check = [&options, levelsGiven] {
        // options.levels alone cannot tell, since "--levels 1" equals the default. Order does not
        // matter: "--levels 3 --autoplay" passes as well as the reverse.
        return *levelsGiven && !options.autoplay ? std::string("--levels needs --autoplay")
                                                 : std::string();
    };
    return game;
}

}  // namespace app
