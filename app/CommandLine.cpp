/*
 * Reads the arguments into a CommandLine in one pass from left to right and stops at the first one
 * it cannot use. A failure returns nullopt with the reason in `error`; success leaves `error` as
 * it was. When a value flag is repeated, the last one wins.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // trailing text: "12x" reads 12, stops at x and fails. A number too big for T fails through
    // ec.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* Usage() {
    return "usage: facesculpt [--headless] [--frames N] [--prefs FILE] [--seed S]\n"
           "  --headless   run without a window, at a fixed 1/60 s step\n"
           "  --frames N   stop after N frames\n"
           "  --prefs FILE keep the preference store in FILE\n"
           "  --seed S     seed of the random source (default 1)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            // Moving i here makes the loop skip the value: with --frames at index 0, i becomes 1
            // and the next pass starts at 2.
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("--frames");
            int64_t frames = 0;
            if (!v || !ParseNumber(*v, frames) || frames < 0) {
                // Without a value the lambda has already set `error`, and that message stays.
                if (v)
                    error = "--frames needs a whole number >= 0, got '" + *v + "'";
                return std::nullopt;
            }
            line.frames = frames;
        } else if (arg == "--prefs") {
            const std::string* v = value("--prefs");
            if (!v)
                return std::nullopt;
            line.prefsPath = *v;
        } else if (arg == "--seed") {
            const std::string* v = value("--seed");
            if (!v || !ParseNumber(*v, line.seed)) {
                if (v)
                    error = "--seed needs a whole number >= 0, got '" + *v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace app
