// Start-up: a bare SDL2 + OpenGL ES 3 offscreen program that draws one frame, beside the
// level scene's first playable frame (the frame after the scene load, drawn through the GL
// backend and the UI renderer), each as a fresh process from its start to its exit. The goal
// is the level within 2x the bare program. Runs with Mesa's shader cache as it is (warm after
// the first run) and cold (an empty cache folder each time). The level's run also reports
// where its time goes, phase by phase. Skips when there is no GL context.
//
// The program runs itself as the child: `bench_StartupBench --child bare|level PHASES_FILE`.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GLES3/gl3.h>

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

// Runs the child; its wall time from spawn to exit in ms, or a negative number on failure.
double RunChild(const char* mode, const std::string& phasesFile, bool coldCache) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    std::filesystem::path cache;
    if (coldCache) {
        cache = std::filesystem::temp_directory_path() /
                ("facesculpt-startup-cache-" + std::to_string(getpid()));
        std::filesystem::remove_all(cache);
        env.push_back("MESA_SHADER_CACHE_DIR=" + cache.string());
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
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (coldCache) {
        std::filesystem::remove_all(cache);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void ReadPhases(const std::string& file, std::map<std::string, double>& sums) {
    std::ifstream in(file);
    std::string name;
    double ms = 0;
    while (in >> name >> ms) {
        sums[name] += ms;
    }
}

void Startup(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    const std::string phasesFile = (std::filesystem::temp_directory_path() /
                                    ("facesculpt-startup-" + std::to_string(getpid())))
                                       .string();
    // Once each beforehand: the files and, for the warm case, the shader cache are warm.
    if (RunChild("bare", phasesFile, cold) < 0 || RunChild("level", phasesFile, cold) < 0) {
        state.SkipWithError("the child run failed (no GL context?)");
        return;
    }
    double bare = 0;
    double level = 0;
    std::map<std::string, double> phases;
    for (auto _ : state) {
        bare += RunChild("bare", phasesFile, cold);
        level += RunChild("level", phasesFile, cold);
        ReadPhases(phasesFile, phases);
    }
    std::filesystem::remove(phasesFile);
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / runs;
    state.counters["level_ms"] = level / runs;
    state.counters["level_over_bare"] = level / bare;
    for (const auto& [name, sum] : phases) {
        state.counters["level_" + name + "_ms"] = sum / runs;
    }
}
BENCHMARK(Startup)
    ->ArgName("cold_shader_cache")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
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
