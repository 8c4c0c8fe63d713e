/*
 * Turns the argument list into a CommandLine, or into nullopt and an error text, and builds the
 * usage text from the shared flags and the game's own. ParseCommandLine walks the arguments left
 * to right and checks how they combine only after the loop, since flags may come in any order.
 * Shared flags are matched first, so a game flag with the same name as one of them is never
 * reached. The game's flags bring their own read callbacks, and its check runs once all of those
 * have been called.
 */
#include "app/host/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace app {
namespace {

// The error texts take their ranges from these limits, but SharedHelp spells out 0..10000 for the
// dpi by hand, so a change of kMaxDpi has to be made there too.
constexpr int kMaxScreenSide = 16384;
constexpr int kMaxSamples = 16;
constexpr float kMaxDpi = 10000.f;

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12a" ends early and fails the end test. Empty text, a leading space, a plus sign and a value
// too big for T fail as well. After a failure out may already hold the part that was read.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides in 1..kMaxScreenSide.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const std::string_view view(text);
    // "720x1280" splits at index 3 into "720" and "1280". A second x stays in the height's text
    // and makes it fail. Both numbers are stored before the range test, so width and height mean
    // nothing after false.
    return ParseNumber(view.substr(0, x), width) && ParseNumber(view.substr(x + 1), height) &&
           width >= 1 && height >= 1 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

// "x,y,z": three finite numbers.
bool ParseVector3(const std::string& text, glm::vec3& out) {
    const size_t first = text.find(',');
    // Without a first comma, second becomes npos as well, so one test covers both cases. Searching
    // from first + 1 would otherwise wrap round to 0.
    const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    const std::string_view view(text);
    // For "0,-1,0" the commas are at 1 and 4, so the middle part is two characters from index 2. A
    // third comma ends up in z's text and fails there. from_chars also reads "inf" and "nan",
    // hence the isfinite tests.
    return ParseNumber(view.substr(0, first), out.x) &&
           ParseNumber(view.substr(first + 1, second - first - 1), out.y) &&
           ParseNumber(view.substr(second + 1), out.z) && std::isfinite(out.x) &&
           std::isfinite(out.y) && std::isfinite(out.z);
}

// The shared flags' part of the usage, then their help lines.
constexpr const char* kSharedUsage[] = {"[--headless | --window]",
                                        "[--frames N]",
                                        "[--size WxH]",
                                        "[--dpi D]",
                                        "[--screenshot FILE]",
                                        "[--screenshot-frame K]",
                                        "[--prefs FILE]",
                                        "[--seed S]",
                                        "[--assets DIR]",
                                        "[--msaa N]",
                                        "[--accel X,Y,Z]",
                                        "[--no-analytics]"};

// FlagHelp pads to kHelpColumn, while the lines in SharedHelp are padded to the same 23 by hand,
// so both have to change together.
constexpr size_t kUsageWidth = 92;
constexpr size_t kHelpColumn = 23;

std::string SharedHelp(const std::string& name, const std::string& assetsDefault) {
    return "  --headless           run without a window, offscreen, at a fixed 1/60 s step\n"
           "                       (600 frames unless --frames says otherwise)\n"
           "  --window             a window or nothing: when none opens, say why and exit\n"
           "                       with code 3 instead of running headless\n"
           "  --frames N           stop after N frames\n"
           "  --size WxH           window or screen size in pixels (default: headless\n"
           "                       720x1280; a window the largest 9:16 that fits 90 % of\n"
           "                       the display's height, at most 720x1280)\n"
           "  --dpi D              dots per inch of the headless screen, 0..10000 (default 0:\n"
           "                       none reported; a window reports its display's)\n"
           "  --screenshot FILE    write the last frame of the run to FILE as a PNG\n"
           "  --screenshot-frame K take the screenshot at frame K (1 is the first) instead\n"
           "  --prefs FILE         keep the preference store in FILE\n"
           "  --seed S             seed of the random source (default 1)\n"
           "  --assets DIR         read the game's data from DIR (default:" +
           (assetsDefault.empty() ? " the first of\n"
                                    "                       <bin>/assets, <bin>/../share/" +
                                        name +
                                        "/assets, the\n"
                                        "                       install prefix's and the "
                                        "source tree's assets folder)\n"
                                  : "\n                       " + assetsDefault + ")\n") +
           "  --msaa N             N samples per pixel (0 or 1: none; 4 in a window, none\n"
           "                       headless, unless given), at most what the GPU offers\n"
           "  --accel X,Y,Z        headless: the device's acceleration in g (default 0,0,0)\n"
           "  --no-analytics       record nothing in the local analytics file\n";
}

// A name without a leading dash is a command: "replay" would be one, "--replay" not.
bool IsCommand(const GameFlag& flag) {
    return !flag.name.empty() && flag.name[0] != '-';
}

// The game's flag `arg`; a command only as the first argument.
const GameFlag* FindFlag(const GameFlags& game, const std::string& arg, bool first) {
    // The first match wins if two flags share a name. A command found later in the line is passed
    // over, and the parser then reports it as an unknown argument.
    for (const GameFlag& flag : game.flags) {
        if (flag.name == arg && (first || !IsCommand(flag))) {
            return &flag;
        }
    }
    return nullptr;
}

// What read is given for a flag that takes no value. The parser points at it, so flags with and
// without a value go through the same call.
const std::string kNoValue;

// A flag's help: its name (and value) in the first column, each of its lines in the second.
std::string FlagHelp(const GameFlag& flag) {
    std::string left = flag.name + (flag.valueName.empty() ? "" : " " + flag.valueName);
    // "--level N" has 9 characters, so 12 spaces follow the indent of 2 and the name to reach
    // column 23. From 20 characters on only two spaces follow, which also keeps the unsigned
    // subtraction from wrapping below zero.
    std::string text =
        "  " + left +
        std::string(left.size() + 4 > kHelpColumn ? 2 : kHelpColumn - 2 - left.size(), ' ');
    for (size_t at = 0; at < flag.help.size();) {
        // The last line has no newline after it, so npos is cut to the text's size and the next at
        // ends the loop. A help text that ends in a newline adds no blank line.
        const size_t end = std::min(flag.help.find('\n', at), flag.help.size());
        if (at > 0) {
            text += std::string(kHelpColumn, ' ');
        }
        text += flag.help.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return text;
}

}  // namespace

// The synopsis and the help grow in two strings, because the commands' synopsis lines must all
// stand above the first help line. The help then runs from the commands through the shared flags
// to the game's other flags.
std::string Usage(const std::string& name, const GameFlags& game,
                  const std::string& assetsDefault) {
    const std::string head = "usage: " + name + " ";
    std::vector<std::string> items(std::begin(kSharedUsage), std::end(kSharedUsage));
    for (const GameFlag& flag : game.flags) {
        // A flag with no usage text is left out of the synopsis but still gets its help further
        // down.
        if (!IsCommand(flag) && !flag.usage.empty()) {
            items.push_back(flag.usage);
        }
    }
    std::string text = head;
    size_t lineStart = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Counts the line so far, a space and the next item: 80 + 1 + 11 = 92 still fits, one more
        // character wraps. Items are never split, and the first stays beside the name whatever its
        // length.
        if (i > 0 && text.size() - lineStart + 1 + items[i].size() > kUsageWidth) {
            text += "\n";
            lineStart = text.size();
            // The indent is added after lineStart is set, so it counts towards the width of the
            // new line.
            text += std::string(head.size(), ' ');
        } else if (i > 0) {
            text += ' ';
        }
        text += items[i];
    }
    text += "\n";
    std::string help;
    for (const GameFlag& flag : game.flags) {
        if (IsCommand(flag)) {
            // The seven spaces are as wide as "usage: ", so the names line up.
            text += "       " + name + " " + flag.usage + "\n";
            help += FlagHelp(flag);
        }
    }
    help += SharedHelp(name, assetsDefault);
    for (const GameFlag& flag : game.flags) {
        if (!IsCommand(flag)) {
            help += FlagHelp(flag);
        }
    }
    return text + help;
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error, const GameFlags& game) {
    CommandLine line;
    // A shared flag given twice keeps its last value, since each reading overwrites the one
    // before.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop's own step then passes it. The next argument is
        // taken whatever it looks like: "--prefs --headless" names a file "--headless". At the end
        // of the list it sets the error and returns null, which is why the branches below write
        // their own message only when v is set.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--window") {
            line.windowOnly = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only noted here; parsing goes on, so a bad argument after --help still ends in an
            // error.
            line.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("--frames");
            // Read into a local first, since line.frames is optional: 0 is a given value and
            // differs from no --frames at all.
            int64_t frames = 0;
            if (!v || !ParseNumber(std::string_view(*v), frames) || frames < 0) {
                if (v)
                    error = "--frames needs a whole number >= 0, got '" + *v + "'";
                return std::nullopt;
            }
            line.frames = frames;
        } else if (arg == "--size") {
            const std::string* v = value("--size");
            if (!v || !ParseSize(*v, line.width, line.height)) {
                if (v)
                    error = "--size needs WIDTHxHEIGHT, each 1.." + std::to_string(kMaxScreenSide) +
                            ", got '" + *v + "'";
                return std::nullopt;
            }
            line.sizeGiven = true;
        } else if (arg == "--dpi") {
            const std::string* v = value("--dpi");
            // Written as a negated >= so that NaN, which from_chars accepts, is refused too;
            // infinity fails the upper limit.
            if (!v || !ParseNumber(std::string_view(*v), line.dpi) || !(line.dpi >= 0.f) ||
                line.dpi > kMaxDpi) {
                if (v)
                    error = "--dpi needs a number 0.." + std::to_string(static_cast<int>(kMaxDpi)) +
                            ", got '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v || v->empty()) {
                if (v)
                    error = "--screenshot needs a file name";
                return std::nullopt;
            }
            line.screenshotPath = *v;
        } else if (arg == "--msaa") {
            const std::string* v = value("--msaa");
            int samples = 0;
            if (!v || !ParseNumber(std::string_view(*v), samples) || samples < 0 ||
                samples > kMaxSamples) {
                if (v)
                    error = "--msaa needs a whole number 0.." + std::to_string(kMaxSamples) +
                            ", got '" + *v + "'";
                return std::nullopt;
            }
            line.msaa = samples;
        } else if (arg == "--screenshot-frame") {
            const std::string* v = value("--screenshot-frame");
            int64_t frame = 0;
            if (!v || !ParseNumber(std::string_view(*v), frame) || frame < 1) {
                if (v)
                    error = "--screenshot-frame needs a whole number >= 1, got '" + *v + "'";
                return std::nullopt;
            }
            line.screenshotFrame = frame;
        } else if (arg == "--prefs") {
            const std::string* v = value("--prefs");
            if (!v)
                return std::nullopt;
            line.prefsPath = *v;
        } else if (arg == "--assets") {
            const std::string* v = value("--assets");
            if (!v || v->empty()) {
                if (v)
                    error = "--assets needs a folder";
                return std::nullopt;
            }
            line.assetsPath = *v;
        } else if (arg == "--seed") {
            const std::string* v = value("--seed");
            if (!v || !ParseNumber(std::string_view(*v), line.seed)) {
                if (v)
                    error = "--seed needs a whole number >= 0, got '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--accel") {
            const std::string* v = value("--accel");
            if (!v || !ParseVector3(*v, line.acceleration)) {
                if (v)
                    error = "--accel needs three numbers X,Y,Z, got '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--no-analytics") {
            line.analytics = false;
        } else if (const GameFlag* flag = FindFlag(game, arg, i == 0)) {
            // An empty valueName marks a flag without a value, and for those v is never null.
            const std::string* v = flag->valueName.empty() ? &kNoValue : value(arg.c_str());
            // Replaces the general "needs a value" text with the game's own wording.
            if (!v && !flag->missing.empty()) {
                error = flag->missing;
            }
            // read both judges and takes the value; when it returns false the parse ends with
            // whatever it left in error.
            if (!v || !flag->read(*v, error)) {
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (line.headless && line.windowOnly) {
        error = "--headless and --window exclude each other";
        return std::nullopt;
    }
    if (game.check) {
        // An empty text from the game's check means that it has no objection.
        error = game.check();
        if (!error.empty()) {
            return std::nullopt;
        }
    }
    if (line.screenshotFrame && line.screenshotPath.empty()) {
        error = "--screenshot-frame needs --screenshot FILE";
        return std::nullopt;
    }
    // Compared only when --frames was given, as the default length of a headless run is not filled
    // in here. With --frames 100, frame 100 is still allowed and 101 is refused.
    if (line.screenshotFrame && line.frames && *line.screenshotFrame > *line.frames) {
        error = "--screenshot-frame " + std::to_string(*line.screenshotFrame) +
                " is after the last frame (" + std::to_string(*line.frames) + ")";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
