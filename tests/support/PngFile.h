#pragma once
// A PNG file read back as RGBA pixels, for tests that look at what a run drew.

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

struct PngPixels {
    int width = 0;  // 0 when the file could not be read
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first

    // Channel c (0 red .. 2 blue) of the pixel at x, y (y = 0 at the top), 0..255.
    int At(int x, int y, int c) const { return rgba[static_cast<size_t>((y * width + x) * 4 + c)]; }
};

inline PngPixels ReadPngFile(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    PngPixels image;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return image;
    }
    png.format = PNG_FORMAT_RGBA;
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
    }
    png_image_free(&png);
    return image;
}

}  // namespace engine::testing
