/*
 * Owns what a frame is drawn with and moves between two states: GL running, with gl_ set and the
 * renderers built on it, or the null backend installed and gl_ null. StartGl enters the first
 * where it can, DropGl the second, and the per-frame methods test the pointers and not the state.
 * A host calls Render through the world's step, then Present or EndUnshownFrame, then FrameDone,
 * and Finish once at the end. The screenshot is tried at most once over those last two.
 */
#include "app/host/FrameOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/host/GlFrameFence.h"
#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/gui/gl/ImGuiGlRenderer.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/gl/UiRenderer.h"

namespace app {
namespace {

// Passes the null backend keeps when it stands in for GL: a host reads none of them.
constexpr size_t kHostKeptPasses = 16;

std::string ScreenshotError(const std::string& path, int error) {
    return "Screenshot '" + path + "' is not written: " + std::strerror(error);
}

}  // namespace

bool FrameOutput::CanWriteScreenshot(const std::string& path, std::string& error) {
    // O_EXCL tells a file made by this test from one that was there before: the first is removed
    // again below, the second is reopened without O_TRUNC, so its content survives the test.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool created = fd >= 0;
    if (!created && errno == EEXIST) {
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        error = ScreenshotError(path, errno);
        return false;
    }
    ::close(fd);
    if (created) {
        ::unlink(path.c_str());
    }
    return true;
}

FrameOutput::FrameOutput(std::unique_ptr<engine::SdlGlSurface> surface,
                         const std::filesystem::path& resourcesRoot, ScreenshotRequest screenshot)
    : surface_(std::move(surface)),
      resourcesRoot_(resourcesRoot),
      screenshot_(std::move(screenshot)) {
    StartGl();
}

// The GL objects go in the body, while surface_ still holds the context; members are destroyed
// only after it.
FrameOutput::~FrameOutput() {
    DropGl();
    engine::Graphics::InstallBackend<engine::NullRenderBackend>();
}

void FrameOutput::StartGl() {
    if (!surface_) {
        engine::Graphics::InstallBackend<engine::NullRenderBackend>(kHostKeptPasses);
        return;
    }
    try {
        gl_ = &engine::Graphics::InstallBackend<engine::GlRenderBackend>(surface_->Samples());
        ui_ = std::make_unique<engine::UiRenderer>(*gl_, resourcesRoot_);
    } catch (const std::exception& error) {
        // The backend may already be installed when the UI renderer throws, so gl_ is cleared
        // before the null backend takes its place. From here on the object behaves as if it had no
        // surface.
        engine::Debug::LogWarning(std::string("The GL backend does not start (") + error.what() +
                                  "); nothing is drawn");
        ui_.reset();
        gl_ = nullptr;
        engine::Graphics::InstallBackend<engine::NullRenderBackend>(kHostKeptPasses);
    }
    StartGuiRenderer();
}

// Needs both the backend and the GUI, which arrive in either order. At construction there is no
// GUI yet, so AttachGui completes the pair; after RemakeGl the GUI is still attached, so StartGl
// does.
void FrameOutput::StartGuiRenderer() {
    if (!gl_ || !gui_) {
        return;
    }
    try {
        guiRenderer_ = std::make_unique<engine::ImGuiGlRenderer>(*gl_, *gui_);
    } catch (const std::exception& error) {
        // Failure here costs only the GUI's drawing: the backend and the canvases stay, and Render
        // still lays the GUI out.
        engine::Debug::LogWarning(std::string("The immediate GUI is not drawn (") + error.what() +
                                  ")");
    }
}

void FrameOutput::DropGl() {
    // The renderers hold references to the backend and the fence needs its context, so they go
    // before the backend is replaced. Calling this twice is harmless: each reset then finds
    // nothing.
    guiRenderer_.reset();
    ui_.reset();
    fence_.reset();
    gl_ = nullptr;
    engine::Graphics::InstallBackend<engine::NullRenderBackend>(kHostKeptPasses);
}

void FrameOutput::RemakeGl() {
    DropGl();
    StartGl();
    if (gl_) {
        gl_->PrepareScene();
    }
}

void FrameOutput::AttachGui(engine::ImmediateGui& gui) {
    gui_ = &gui;
    StartGuiRenderer();
}

void FrameOutput::Render() {
    // The drawing order is the stacking order: the cameras' picture lies under the canvases, and
    // the GUI covers both.
    engine::Graphics::RenderFrame();
    const engine::Input& input = engine::GetInput();
    if (ui_) {
        ui_->DrawCanvases(input.ScreenWidth(), input.ScreenHeight());
    }
    if (gui_) {
        gui_->Frame(input.ScreenWidth(), input.ScreenHeight());
    }
    if (guiRenderer_) {
        guiRenderer_->Draw(input.ScreenWidth(), input.ScreenHeight());
    }
}

void FrameOutput::Present() {
    if (!gl_) {
        return;
    }
    int width = 0;
    int height = 0;
    surface_->DrawableSize(width, height);
    gl_->PresentScreen(width, height);
    surface_->SwapBuffers();
}

void FrameOutput::EndUnshownFrame() {
    if (!gl_) {
        return;
    }
    if (!fence_) {
        fence_ = std::make_unique<GlFrameFence>();
    }
    fence_->EndFrame();
}

void FrameOutput::FrameDone(int64_t frame) {
    // An empty screenshot frame equals no number, so a last-frame request never matches here and
    // is left to Finish.
    if (!screenshot_.path.empty() && screenshot_.frame == frame && !screenshotWritten_) {
        screenshotWritten_ = WriteScreenshot();
        screenshotFailed_ = !screenshotWritten_;
    }
}

bool FrameOutput::Finish(int64_t framesRun) {
    // A write that failed in FrameDone is not tried again; its failure is only reported.
    if (screenshot_.path.empty() || screenshotWritten_ || screenshotFailed_) {
        return !screenshotFailed_;
    }
    // A frame was named and never came: a request for frame 100 in a run of 60 ends here, and no
    // other frame is written in its place.
    if (screenshot_.frame) {
        engine::Debug::LogError("No screenshot: the run ended after frame " +
                                std::to_string(framesRun) + ", before screenshot frame " +
                                std::to_string(*screenshot_.frame));
        return false;
    }
    screenshotWritten_ = WriteScreenshot();
    return screenshotWritten_;
}

bool FrameOutput::WriteScreenshot() {
    const engine::Input& input = engine::GetInput();
    const int width = input.ScreenWidth();
    const int height = input.ScreenHeight();
    if (width <= 0 || height <= 0) {
        engine::Debug::LogError("No screenshot: the screen has no size yet");
        return false;
    }
    engine::Texture2D image(width, height, "Screenshot");
    image.ReadPixels(nullptr, 0, 0, width, height);
    const std::vector<uint8_t> png = image.EncodeToPng();
    std::ofstream file(screenshot_.path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the stream is tested after it: a full disk may show
    // only then.
    file.close();
    if (!file) {
        engine::Debug::LogError(ScreenshotError(screenshot_.path, errno));
        return false;
    }
    std::cerr << engine::Application::Name() << ": wrote screenshot " << screenshot_.path << " ("
              << width << "x" << height << (gl_ ? "" : ", without GL: background only") << ")\n";
    return true;
}

}  // namespace app
