// facesculpt: the game's executable.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/HeadlessHost.h"
#include "app/WindowHost.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/prefs/DefaultPrefsPath.h"

namespace {

// The entry becomes one string first, so that a single fputs writes the prefix, message and
// newline together.
void PrintLogToStderr(const engine::LogEntry& entry) {
    std::string line = "[" + std::string(engine::LogTypeName(entry.type)) + "] ";
    line += entry.message;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace

// Sanitizer builds only: SDL's D-Bus connection (opened with a window) is libdbus's own, which
// it keeps to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    std::string error;
    auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "facesculpt: " << error << "\n" << app::Usage();
        // A bad command line exits with 2 and prints to stderr, while --help prints the same usage
        // to stdout and exits with 0.
        return 2;
    }
    if (line->help) {
        std::cout << app::Usage();
        return 0;
    }
    // Added before the world exists, so that messages logged while it is built or loads its scene
    // are printed too.
    engine::Debug::AddHandler(PrintLogToStderr);

    engine::WorldOptions options;
    options.prefsPath = line->prefsPath.empty() ? engine::DefaultPrefsPath() : line->prefsPath;
    options.seed = line->seed;
    engine::World world(options);
    // Index 0 must be registered before LoadScene(0) can find its builder.
    world.RegisterScene(0, "Demo", app::BuildDemoScene);
    world.LoadScene(0);
    // The world lives on this stack frame, so the host has to be finished with it on return.
    return line->headless ? app::RunHeadlessHost(world, *line) : app::RunWindowHost(world, *line);
}
