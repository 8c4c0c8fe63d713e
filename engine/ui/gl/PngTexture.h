#pragma once
// Reading PNG files into textures (libpng).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture2D;

struct PngLimits {
    // Checked against the header before anything is decoded, so a file cannot make the loader
    // allocate more than MaxSide² RGBA pixels (64 MB) however large it claims to be.
    static constexpr unsigned MaxSide = 4096;
};

// The image of a PNG file as RGBA8 pixels, named `name`. Throws std::runtime_error
// "<file>: <why>" when it cannot be read, is larger than PngLimits::MaxSide a side, or does
// not decode.
std::shared_ptr<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string name);

}  // namespace engine
