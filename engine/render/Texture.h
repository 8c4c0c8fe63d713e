#pragma once
// Base of every texture: a name, a size in pixels and a pixel format. Textures are assets,
// shared through std::shared_ptr; Id() is unique in the process and never reused.

#include <cstdint>
#include <string>

#include "engine/render/NativeResource.h"

namespace engine {

enum class TextureFormat : uint8_t {
    RGBA32,  // 8 bits per channel
    RGB24,
    Depth,
};

class Texture {
public:
    static constexpr int MaxSize = 16384;  // per side

    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    uint64_t Id() const { return id_; }
    NativeResource& Native() const { return native_; }

protected:
    // Throws std::invalid_argument naming the texture when a side is outside 1..MaxSize.
    Texture(std::string name, int width, int height, TextureFormat format);

private:
    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    uint64_t id_;
    mutable NativeResource native_;
};

}  // namespace engine
