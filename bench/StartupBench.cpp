// Start-up: a bare SDL2 + OpenGL ES 3 offscreen program that draws one frame, beside the
// level scene's first drawn frame (the scene is built at the end of frame 1 and drawn in
// frame 2, through the GL backend and the UI renderer), each as a fresh process from its
// start to its exit. Goals: the level within 1.5x the bare program with Mesa's shader cache
// warm, and within 2.5x with it disabled (MESA_SHADER_CACHE_DISABLE, which also leaves the
// driver without program binaries, so the program cache is off too). Reports medians of the
// wall time and of the child's CPU time (steadier on a busy machine), and the level's phases.
// The children keep their program cache in a folder of the benchmark's own. Skips when there
// is no GL context.
//
// The program runs itself as the child: `bench_StartupBench --child bare|level PHASES_FILE`.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/SdlGlSurface.h"
#include "engine/ui/gl/UiRenderer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

std::string selfPath;

// Milliseconds of each phase of a child's run, written as "name ms" lines.
class Phases {
public:
    explicit Phases(const char* file) : file_(file), last_(Clock::now()) {}
    void End(const char* name) {
        const Clock::time_point now = Clock::now();
        lines_ += std::string(name) + " " +
                  std::to_string(std::chrono::duration<double, std::milli>(now - last_).count()) +
                  "\n";
        last_ = now;
    }
    ~Phases() { std::ofstream(file_) << lines_; }

private:
    const char* file_;
    Clock::time_point last_;
    std::string lines_;
};

std::unique_ptr<engine::SdlGlSurface> OpenSurface() {
    engine::GlSurfaceOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    options.vsync = false;
    std::string error;
    auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        std::fprintf(stderr, "no GL context: %s\n", error.c_str());
    }
    return surface;
}

// Waits for the GPU: the frame is done when a pixel of it is read.
void FinishFrame() {
    uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

GLuint CompileShader(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One triangle through a program of its own, into the default framebuffer.
int RunBare(Phases& phases) {
    const auto surface = OpenSurface();
    if (!surface) {
        return 3;
    }
    phases.End("surface");
    const GLuint program = glCreateProgram();
    glAttachShader(program, CompileShader(GL_VERTEX_SHADER, R"(#version 300 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)"));
    glAttachShader(program, CompileShader(GL_FRAGMENT_SHADER, R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.2, 0.4, 0.8, 1.0); }
)"));
    glLinkProgram(program);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    FinishFrame();
    surface->SwapBuffers();
    phases.End("frame");
    return 0;
}

int RunLevel(Phases& phases) {
    const auto surface = OpenSurface();
    if (!surface) {
        return 3;
    }
    phases.End("surface");
    const auto assets = LevelScene::DefaultAssetsRoot();
    engine::WorldOptions options;  // the store in memory: level 1
    options.resourcesRoot = LevelScene::ResourcesRoot(assets);
    engine::World world(options);
    auto& backend = engine::Graphics::InstallBackend<engine::GlRenderBackend>();
    phases.End("backend");
    auto ui = std::make_unique<engine::UiRenderer>(backend, options.resourcesRoot);
    phases.End("ui_renderer");
    world.GetInput().SetScreen(kWidth, kHeight, 0.f);
    world.SetRenderCallback([&] {
        engine::Graphics::RenderFrame();
        ui->DrawCanvases(kWidth, kHeight);
    });
    RegisterLevelScene(world, assets);
    phases.End("register_scene");
    world.LoadScene(LevelScene::BuildIndex);
    world.Step(1.f / 60.f);  // builds the scene at its end
    phases.End("scene_load");
    world.Step(1.f / 60.f);
    FinishFrame();
    surface->SwapBuffers();
    phases.End("first_frame");
    world.SetRenderCallback({});
    ui.reset();
    engine::Graphics::InstallBackend<engine::NullRenderBackend>();
    return 0;
}

struct ChildRun {
    double wallMs = -1;  // negative on failure
    double cpuMs = 0;    // user + system, all its threads
};

double Ms(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Runs the child with its program cache in `programCache`; `cold` disables Mesa's cache.
ChildRun RunChild(const char* mode, const std::string& phasesFile, bool cold,
                  const std::filesystem::path& programCache) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    env.push_back("XDG_CACHE_HOME=" + programCache.string());
    if (cold) {
        env.push_back("MESA_SHADER_CACHE_DISABLE=true");
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string modeArg = mode;
    std::string childFlag = "--child";
    std::string file = phasesFile;
    char* argv[] = {selfPath.data(), childFlag.data(), modeArg.data(), file.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    return {ms, Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

void ReadPhases(const std::string& file, std::map<std::string, std::vector<double>>& phases) {
    std::ifstream in(file);
    std::string name;
    double ms = 0;
    while (in >> name >> ms) {
        phases[name].push_back(ms);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Startup(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("facesculpt-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    const std::string phasesFile = (scratch / "phases").string();
    const std::filesystem::path programCache = scratch / "cache";
    // Once each beforehand: the files and, for the warm case, the shader caches are warm.
    if (RunChild("bare", phasesFile, cold, programCache).wallMs < 0 ||
        RunChild("level", phasesFile, cold, programCache).wallMs < 0) {
        std::filesystem::remove_all(scratch);
        state.SkipWithError("the child run failed (no GL context?)");
        return;
    }
    std::vector<double> bareWall, levelWall, bareCpu, levelCpu;
    std::map<std::string, std::vector<double>> phases;
    for (auto _ : state) {
        const ChildRun bare = RunChild("bare", phasesFile, cold, programCache);
        const ChildRun level = RunChild("level", phasesFile, cold, programCache);
        if (bare.wallMs < 0 || level.wallMs < 0) {
            state.SkipWithError("a child run failed");
            break;
        }
        bareWall.push_back(bare.wallMs);
        levelWall.push_back(level.wallMs);
        bareCpu.push_back(bare.cpuMs);
        levelCpu.push_back(level.cpuMs);
        ReadPhases(phasesFile, phases);
    }
    std::filesystem::remove_all(scratch);
    if (levelWall.empty()) {
        return;
    }
    state.counters["bare_ms"] = Median(bareWall);
    state.counters["level_ms"] = Median(levelWall);
    state.counters["level_over_bare"] = Median(levelWall) / Median(bareWall);
    state.counters["bare_cpu_ms"] = Median(bareCpu);
    state.counters["level_cpu_ms"] = Median(levelCpu);
    state.counters["level_over_bare_cpu"] = Median(levelCpu) / Median(bareCpu);
    for (const auto& [name, values] : phases) {
        state.counters["level_" + name + "_ms"] = Median(values);
    }
}
BENCHMARK(Startup)
    ->ArgName("cold_shader_cache")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    selfPath = std::filesystem::canonical("/proc/self/exe").string();
    if (argc == 4 && std::string(argv[1]) == "--child") {
        Phases phases(argv[3]);
        return std::string(argv[2]) == "bare" ? RunBare(phases) : RunLevel(phases);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
