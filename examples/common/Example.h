#pragma once
// What a one-feature example is: a name and the function that builds its scene. Each example's
// file ends with FACESCULPT_EXAMPLE(Symbol, "name", Build); its executable (example_<name>) runs
// that scene on the hosts every game shares, and the examples' tests build the same scene.

#include <filesystem>

namespace engine {
class World;
}

namespace examples {

struct Example {
    const char* name;    // of the executable, the picture in docs/examples and the prefs file
    void (*build)();     // builds the scene into the current world
    const char* folder;  // the example's own folder: its data, and Resources/ for its texts
    const char* resources = nullptr;  // where Resources loads from instead, when not null
};

// The folder Resources loads from: `resources`, or <folder>/Resources (the engine falls back
// on the system's fonts for a font it does not hold).
std::filesystem::path ResourcesRoot(const Example& example);

// Registers the example's scene as build index 0.
void Register(engine::World& world, const Example& example);

// The executable's main: the shared hosts and command line under the example's name.
int Run(const Example& example, int argc, char** argv);

}  // namespace examples

// Defines the example `symbol`, and after `build` optionally its resources folder. The build
// sets EXAMPLE_FOLDER to the example's folder and TEMPLATE_ASSETS to the template's assets/.
#define FACESCULPT_EXAMPLE(symbol, name, build, ...) \
    extern const examples::Example symbol;           \
    const examples::Example symbol {                 \
        name, build, EXAMPLE_FOLDER, __VA_ARGS__     \
    }
