/*
 * Checks a texture's size and gives it a process-wide id.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace engine {
namespace {

uint64_t NextTextureId() {
    // Counting starts at 1, so 0 is not handed out as an id.
    static uint64_t next = 1;
    return next++;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)), width_(width), height_(height), format_(format) {
    if (width < 1 || width > MaxSize || height < 1 || height > MaxSize) {
        throw std::invalid_argument("Texture '" + name_ + "': size " + std::to_string(width) +
                                    " x " + std::to_string(height) + " is outside 1.." +
                                    std::to_string(MaxSize) + " per side");
    }
    // Taken after the size check, so a rejected texture uses up no id.
    id_ = NextTextureId();
}

}  // namespace engine
