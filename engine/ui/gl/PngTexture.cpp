#include "engine/ui/gl/PngTexture.h"

#include <png.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// libpng's complaint in words a designer reads; its own text for the rest.
std::string Readable(std::string_view message) {
    if (message == "Read Error") {  // what libpng says when the data stops early
        return "the file ends before its image does (cut short?)";
    }
    constexpr std::string_view kCaller = "png_image_begin_read_from_file: ";
    if (message.starts_with(kCaller)) {  // the system's reason for a file it cannot open
        message.remove_prefix(kCaller.size());
    }
    return std::string(message);
}

[[noreturn]] void Fail(const std::filesystem::path& file, png_image& image,
                       const std::string& why) {
    png_image_free(&image);
    throw std::runtime_error(file.string() + ": " + why);
}

}  // namespace

std::shared_ptr<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        Fail(file, image, "not a readable PNG: " + Readable(image.message));
    }
    image.format = PNG_FORMAT_RGBA;
    if (image.width > PngLimits::MaxSide || image.height > PngLimits::MaxSide) {
        Fail(file, image,
             "a PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                 " pixels; sprites are read up to " + std::to_string(PngLimits::MaxSide) +
                 " a side");
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride puts the file's top row last: the engine's images go bottom first.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        Fail(file, image, "the PNG does not decode: " + Readable(image.message));
    }
    auto texture = std::make_shared<Texture2D>(static_cast<int>(image.width),
                                               static_cast<int>(image.height), std::move(name));
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
            texture->SetPixel(x, y, {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f});
        }
    }
    return texture;
}

}  // namespace engine
