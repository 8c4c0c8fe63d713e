/*
 * Checks the size of an RGBA8 image, then has libpng's simplified API encode it in two passes, one
 * to measure and one to write. Failure of either pass ends in the same throw at the bottom.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace engine {

std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint8_t> rgba) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("EncodePng: size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not positive");
    }
    // Multiplied in 64 bits, since an int product would overflow for large sides; even two sides
    // of 2^31 - 1 give a result below 2^64.
    const uint64_t expected =
        uint64_t{4} * static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (rgba.size() != expected) {
        throw std::invalid_argument("EncodePng: " + std::to_string(rgba.size()) +
                                    " bytes of pixels for " + std::to_string(width) + " x " +
                                    std::to_string(height) + " (needs " + std::to_string(expected) +
                                    ")");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride tells libpng that the bottom row comes first.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));

    png_alloc_size_t size = 0;
    std::vector<uint8_t> bytes;
    // With a null buffer libpng stores nothing and only reports the byte count in size.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), stride, nullptr)) {
        bytes.resize(size);
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), stride,
                                      nullptr)) {
            // On input size was the buffer's capacity; now it is the count of bytes written, so
            // the vector ends where the PNG does.
            bytes.resize(size);
            return bytes;
        }
    }
    std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error("EncodePng: libpng failed: " + message);
}

}  // namespace engine
