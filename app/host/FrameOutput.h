#pragma once
// Where a host's frames go: the GL backend and the UI renderer on an SDL surface, or, when
// there is no surface, the null backend (the game runs, nothing is drawn). It installs its
// backend when made and puts a null backend back before its surface goes, so the context
// outlives every GL object of the backend. It also takes the screenshot the command line
// asks for. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl/SdlGlSurface.h"

namespace engine {
class GlRenderBackend;
class ImGuiGlRenderer;
class ImmediateGui;
class UiRenderer;
}  // namespace engine

namespace app {

class GlFrameFence;

struct ScreenshotRequest {
    std::string path;              // empty: none
    std::optional<int64_t> frame;  // empty: the run's last frame
};

class FrameOutput {
public:
    // `surface` may be null. A GL backend that fails to start falls back to the null
    // backend, with a warning.
    FrameOutput(std::unique_ptr<engine::SdlGlSurface> surface,
                const std::filesystem::path& resourcesRoot, ScreenshotRequest screenshot);
    ~FrameOutput();
    FrameOutput(const FrameOutput&) = delete;
    FrameOutput& operator=(const FrameOutput&) = delete;

    // Whether a screenshot can be written to `path` (its folder exists and takes a new file),
    // tried before the first frame; otherwise false with `error` saying why, in the words a
    // failed write would use. Leaves no file behind that was not there.
    static bool CanWriteScreenshot(const std::string& path, std::string& error);

    bool HasGl() const { return gl_ != nullptr; }
    engine::SdlGlSurface* Surface() const { return surface_.get(); }

    // The immediate-mode GUI laid out and drawn after the canvases; it must outlive this
    // output. Without GL it is laid out and not drawn.
    void AttachGui(engine::ImmediateGui& gui);

    // The context was lost (a browser's WebGL context): the GL backend and renderers go, the
    // null backend stands in, and nothing is drawn.
    void DropGl();
    // The context is back, empty: a new GL backend and renderers make every GPU resource again
    // from what the engine keeps (meshes, textures, glyphs, programs, targets), now.
    void RemakeGl();

    // The frame's rendering, the world's render callback: cameras, the canvases, then the
    // immediate-mode GUI.
    void Render();
    // Copies the frame into the window and swaps.
    void Present();
    // Ends a frame that is not shown (headless): bounds the frames the driver queues.
    void EndUnshownFrame();
    // After each Step: takes the screenshot when this is its frame.
    void FrameDone(int64_t frame);
    // At the end of the run: takes a last-frame screenshot. False when a screenshot was
    // asked for and not written (a frame the run never reached, a file error); logged.
    bool Finish(int64_t framesRun);

private:
    void StartGl();
    void StartGuiRenderer();
    bool WriteScreenshot();

    std::unique_ptr<engine::SdlGlSurface> surface_;
    std::filesystem::path resourcesRoot_;
    engine::GlRenderBackend* gl_ = nullptr;  // the installed backend, or nullptr
    std::unique_ptr<engine::UiRenderer> ui_;
    engine::ImmediateGui* gui_ = nullptr;
    std::unique_ptr<engine::ImGuiGlRenderer> guiRenderer_;
    std::unique_ptr<GlFrameFence> fence_;  // made by the first unshown frame
    ScreenshotRequest screenshot_;
    bool screenshotWritten_ = false;
    bool screenshotFailed_ = false;
};

}  // namespace app
