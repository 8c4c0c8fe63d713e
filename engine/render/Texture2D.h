#pragma once
// A texture whose RGBA8 pixels live on the CPU: the read-back of a render texture, encoded to
// PNG for preview images. Pixel (0, 0) is the bottom-left corner; rows are stored bottom first.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

class Texture2D : public Texture {
public:
    // Starts transparent black. Throws std::invalid_argument for a side outside 1..MaxSize.
    Texture2D(int width, int height, std::string name = {});

    std::span<const uint8_t> RawPixels() const { return pixels_; }  // 4 bytes a pixel
    // Throw std::out_of_range outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);  // channels clamped to 0..1

    // Copies the rectangle (x, y, width, height) of source (nullptr: the screen, of the size
    // Input reports) to (destX, destY) of this texture, through the installed backend. Throws
    // std::out_of_range, copying nothing, when the rectangle leaves either texture.
    void ReadPixels(const RenderTexture* source, int x, int y, int width, int height, int destX = 0,
                    int destY = 0);
    // Hands the CPU pixels to the backend.
    void Apply();

    std::vector<uint8_t> EncodeToPng() const;

private:
    size_t Offset(int x, int y) const;

    std::vector<uint8_t> pixels_;
};

}  // namespace engine
