#pragma once
// An SDL2 window with a current OpenGL ES 3.0 context: a visible one for the window host, or a
// hidden one on SDL's offscreen video driver (EGL; no display needed) for headless runs and
// tests.
//
// SDL's video subsystem is started by the first surface and stays up, with the GL library
// loaded, until the process ends: unloading Mesa's drivers at exit would leave their own
// allocations looking like leaks. Main thread only.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct GlSurfaceOptions {
    std::string title;  // the window's caption
    int width = 720;  // of the window, in screen coordinates
    int height = 1280;
    bool offscreen = false;  // hidden, on the offscreen driver
    bool vsync = true;
    // Samples per pixel the backend's screen should have (0 or 1: none); the window's own
    // framebuffer only receives the resolved image.
    int samples = 0;
};

class SdlGlSurface {
public:
    // A surface with its context current, or nullptr with `error` naming what failed (no
    // display, no GLES 3.0 driver, ...).
    static std::unique_ptr<SdlGlSurface> Create(const GlSurfaceOptions& options,
                                                std::string& error);
    ~SdlGlSurface();
    SdlGlSurface(const SdlGlSurface&) = delete;
    SdlGlSurface& operator=(const SdlGlSurface&) = delete;

    SDL_Window* Window() const { return window_; }
    // The samples per pixel asked for (GlSurfaceOptions::samples).
    int Samples() const { return samples_; }
    // The size of the default framebuffer in pixels (larger than the window on a HiDPI
    // display).
    void DrawableSize(int& width, int& height) const;
    void SwapBuffers() const;

private:
    SdlGlSurface(SDL_Window* window, void* context, int samples)
        : window_(window), context_(context), samples_(samples) {}

    SDL_Window* window_;
    void* context_;  // SDL_GLContext
    int samples_;
};

}  // namespace engine
