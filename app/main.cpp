// facesculpt: the game's executable.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/prefs/DefaultPrefsPath.h"
#include "engine/render/Graphics.h"

namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

void PrintLogToStderr(const engine::LogEntry& entry) {
    std::string line = "[" + std::string(engine::LogTypeName(entry.type)) + "] ";
    line += entry.message;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "facesculpt: " << error << "\n" << app::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << app::Usage();
        return 0;
    }
    engine::Debug::AddHandler(PrintLogToStderr);

    engine::WorldOptions options;
    options.prefsPath = line->prefsPath.empty() ? engine::DefaultPrefsPath() : line->prefsPath;
    options.seed = line->seed;
    engine::World world(options);
    world.SetRenderCallback([] { engine::Graphics::RenderFrame(); });
    world.RegisterScene(0, "Empty", [] {});
    world.LoadScene(0);

    const int64_t frames = line->frames.value_or(600);
    int64_t ran = 0;
    while (ran < frames) {
        world.Step(kHeadlessStep);
        ++ran;
    }
    std::cerr << "facesculpt: ran " << ran << " frames\n";
    return 0;
}
