#include "app/host/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

constexpr int kMaxScreenSide = 16384;
constexpr int kMaxSamples = 16;
constexpr float kMaxDpi = 10000.f;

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
    return ParseNumber(view.substr(0, x), width) && ParseNumber(view.substr(x + 1), height) &&
           width >= 1 && height >= 1 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

// "x,y,z": three finite numbers.
bool ParseVector3(const std::string& text, glm::vec3& out) {
    const size_t first = text.find(',');
    const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    const std::string_view view(text);
    return ParseNumber(view.substr(0, first), out.x) &&
           ParseNumber(view.substr(first + 1, second - first - 1), out.y) &&
           ParseNumber(view.substr(second + 1), out.z) && std::isfinite(out.x) &&
           std::isfinite(out.y) && std::isfinite(out.z);
}

}  // namespace

const char* Usage() {
    return "usage: facesculpt [--headless | --window] [--frames N] [--size WxH] [--dpi D]\n"
           "                  [--screenshot FILE] [--screenshot-frame K] [--prefs FILE]\n"
           "                  [--seed S] [--assets DIR] [--autoplay [--levels N]] [--msaa N]\n"
           "                  [--accel X,Y,Z] [--no-analytics] [--scene NAME]\n"
           "       facesculpt patterns FILE [--assets DIR]\n"
           "       facesculpt validate [--assets DIR]\n"
           "       facesculpt contact-sheet OUT.png [--assets DIR] [--seed S]\n"
           "  patterns FILE        list the patterns and properties of the material registry\n"
           "                       FILE (its materials named from DIR's material library)\n"
           "  validate             check every designer file, one path:field: message line\n"
           "                       per fault; exit 1 when there is any\n"
           "  contact-sheet OUT.png  every level in play order, its distorted start face\n"
           "                       beside its target face, in one PNG grid\n"
           "  --headless           run without a window, offscreen, at a fixed 1/60 s step\n"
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
           "  --assets DIR         read the game's data from DIR (default: the first of\n"
           "                       <bin>/assets, <bin>/../share/facesculpt/assets, the\n"
           "                       install prefix's and the source tree's assets folder)\n"
           "  --autoplay           the built-in player plays, printing one\n"
           "                       JSON line per finished level (no frame limit unless\n"
           "                       --frames gives one)\n"
           "  --levels N           levels the built-in player plays (default 1)\n"
           "  --msaa N             N samples per pixel (0 or 1: none; 4 in a window, none\n"
           "                       headless, unless given), at most what the GPU offers\n"
           "  --accel X,Y,Z        headless: the device's acceleration in g (default 0,0,0)\n"
           "  --no-analytics       record nothing in the local analytics file\n"
           "  --scene NAME         open the scene NAME (default: level; showcase: the\n"
           "                       template's tools, played with --autoplay by its scripted\n"
           "                       tour, one JSON line per step)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    bool levelsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (i == 0 && arg == "patterns") {
            const std::string* v = value("patterns");
            if (!v) {
                error = "patterns needs a registry file";
                return std::nullopt;
            }
            line.patternsFile = *v;
        } else if (i == 0 && arg == "validate") {
            line.validate = true;
        } else if (i == 0 && arg == "contact-sheet") {
            const std::string* v = value("contact-sheet");
            if (!v || v->empty()) {
                error = "contact-sheet needs an output PNG file";
                return std::nullopt;
            }
            line.contactSheetPath = *v;
        } else if (arg == "--scene") {
            const std::string* v = value("--scene");
            if (!v) {
                return std::nullopt;
            }
            line.scene = *v;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--window") {
            line.windowOnly = true;
        } else if (arg == "--autoplay") {
            line.autoplay = true;
        } else if (arg == "--levels") {
            const std::string* v = value("--levels");
            if (!v || !ParseNumber(std::string_view(*v), line.levels) || line.levels < 1) {
                if (v)
                    error = "--levels needs a whole number >= 1, got '" + *v + "'";
                return std::nullopt;
            }
            levelsGiven = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--frames") {
            const std::string* v = value("--frames");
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
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (line.headless && line.windowOnly) {
        error = "--headless and --window exclude each other";
        return std::nullopt;
    }
    if (levelsGiven && !line.autoplay) {
        error = "--levels needs --autoplay";
        return std::nullopt;
    }
    if (line.screenshotFrame && line.screenshotPath.empty()) {
        error = "--screenshot-frame needs --screenshot FILE";
        return std::nullopt;
    }
    if (line.screenshotFrame && line.frames && *line.screenshotFrame > *line.frames) {
        error = "--screenshot-frame " + std::to_string(*line.screenshotFrame) +
                " is after the last frame (" + std::to_string(*line.frames) + ")";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
