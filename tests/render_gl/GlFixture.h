#pragma once
// A world drawing through the GL backend on the test process's offscreen context, which is
// made on first use and kept to the end. Without a context a test skips, saying why, except
// under CI=true, where it fails: CI has the packages, so a missing context is a fault there.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/render/Rgba8.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/SdlGlSurface.h"

namespace engine::testing {

inline SdlGlSurface* SharedSurface(std::string& error) {
    static std::string failure;
    static const std::unique_ptr<SdlGlSurface> surface = [] {
        GlSurfaceOptions options;
        options.width = 64;
        options.height = 64;
        options.offscreen = true;
        options.vsync = false;
        return SdlGlSurface::Create(options, failure);
    }();
    error = failure;
    return surface.get();
}

// An RGBA8 image: Texture2D's order, bottom row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
    bool Same(const Pixels& other, int x, int y) const {
        return std::equal(At(x, y), At(x, y) + 4, other.At(x, y));
    }
};

// Each channel within `tolerance` of the colour's 8-bit value.
inline ::testing::AssertionResult PixelNear(const Pixels& image, int x, int y, Color expected,
                                            int tolerance = 2) {
    const std::array<uint8_t, 4> want = PackRgba8(expected);
    const uint8_t* got = image.At(x, y);
    for (int channel = 0; channel < 4; ++channel) {
        if (std::abs(got[channel] - want[channel]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << int(got[0]) << " " << int(got[1])
                   << " " << int(got[2]) << " " << int(got[3]) << ", not " << int(want[0]) << " "
                   << int(want[1]) << " " << int(want[2]) << " " << int(want[3]);
        }
    }
    return ::testing::AssertionSuccess();
}

class GlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (!SharedSurface(error)) {
            const char* ci = std::getenv("CI");
            if (ci && std::string(ci) == "true") {
                FAIL() << "no GL context under CI: " << error;
            }
            GTEST_SKIP() << "no GL context: " << error;
        }
        backend_ = &Graphics::InstallBackend<GlRenderBackend>();
    }
    void TearDown() override { Graphics::InstallBackend<NullRenderBackend>(); }

    GlRenderBackend& Backend() { return *backend_; }

    // A camera looking along +z from z = -5, orthographic over y -1..1, into a new render
    // texture of this size.
    Camera& MakeCamera(int width, int height, Color background = Color::Black()) {
        GameObject& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({0.f, 0.f, -5.f});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(1.f);
        camera.SetBackgroundColor(background);
        camera.SetTargetTexture(std::make_shared<RenderTexture>(width, height, 24, "Target"));
        return camera;
    }

    static Pixels Read(const RenderTexture* source, int width, int height) {
        Texture2D image(width, height);
        image.ReadPixels(source, 0, 0, width, height);
        const std::span<const uint8_t> raw = image.RawPixels();
        return {width, height, std::vector<uint8_t>(raw.begin(), raw.end())};
    }

    static Pixels Capture(Camera& camera) {
        camera.Render();
        const RenderTexture& target = *camera.TargetTexture();
        return Read(&target, target.Width(), target.Height());
    }

    World world;

private:
    GlRenderBackend* backend_ = nullptr;
};

// A PNG file's size, read back with libpng.
inline bool ReadPngSize(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

}  // namespace engine::testing
