#pragma once
// Reading PNG files into textures (libpng).

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Texture2D;

// The image of a PNG file as RGBA8 pixels, named `name`. Throws std::runtime_error naming
// the file and libpng's complaint when it cannot be read or decoded.
std::shared_ptr<Texture2D> LoadPngTexture(const std::filesystem::path& file, std::string name);

}  // namespace engine
