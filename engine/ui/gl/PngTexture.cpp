/*
 * Decodes a PNG in libpng's two steps, header first and pixels second, with the size checked in
 * between, then copies the bytes into a new texture as floats.
 */
#include "engine/ui/gl/PngTexture.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        throw std::runtime_error("PNG '" + file.string() + "' does not read: " + image.message);
    }
    // Set before the size and stride macros below, which count bytes per pixel from it: four here,
    // whatever layout the file has.
    image.format = PNG_FORMAT_RGBA;
    if (image.width > static_cast<png_uint_32>(Texture2D::MaxSize) ||
        image.height > static_cast<png_uint_32>(Texture2D::MaxSize)) {
        // No finishing read will follow, so the state opened by the first step is released here.
        png_image_free(&image);
        throw std::runtime_error("PNG '" + file.string() + "' is larger than " +
                                 std::to_string(Texture2D::MaxSize) + " pixels a side");
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride puts the file's top row last: the engine's images go bottom first.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("PNG '" + file.string() + "' does not decode: " + message);
    }
    auto texture = std::make_shared<Texture2D>(static_cast<int>(image.width),
                                               static_cast<int>(image.height), std::move(name));
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            // Rows are packed without gaps: in an image 3 wide, pixel (1, 2) starts at byte (2 * 3
            // + 1) * 4 = 28.
            const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
            texture->SetPixel(x, y, {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f});
        }
    }
    return texture;
}

}  // namespace engine
