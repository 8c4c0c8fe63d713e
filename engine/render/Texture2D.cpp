/*
 * Keeps an RGBA8 image in CPU memory and moves it to and from the render backend. SetPixel() and
 * ReadPixels() change the CPU bytes; Apply() is the step that passes them to the backend, so it
 * has to follow the edits that should reach it. Pixel access goes through Offset(), which does the
 * bounds check and the address arithmetic in one place.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rgba8.h"

namespace engine {
namespace {

std::string RectText(int x, int y, int width, int height) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) +
           ", " + std::to_string(height) + ")";
}

// Subtracting the size from the outer side avoids the overflow that x + width could have. In a
// texture 8 wide, a width of 4 allows x up to 4, and a width of 0 allows x = 8.
bool Inside(int x, int y, int width, int height, int outerWidth, int outerHeight) {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= outerWidth - width &&
           y <= outerHeight - height;
}

}  // namespace

// The base constructor runs first and throws on a bad side, so a negative size does not reach the
// casts here.
Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(std::move(name), width, height, TextureFormat::RGBA32),
      pixels_(size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

size_t Texture2D::Offset(int x, int y) const {
    if (!Inside(x, y, 1, 1, Width(), Height())) {
        throw std::out_of_range("Texture2D '" + Name() + "': pixel (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") is outside " + std::to_string(Width()) +
                                " x " + std::to_string(Height()));
    }
    // In a texture 8 wide, pixel (3, 2) starts at byte (2 * 8 + 3) * 4 = 76.
    return (static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4;
}

Color Texture2D::GetPixel(int x, int y) const {
    const uint8_t* p = pixels_.data() + Offset(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    const std::array<uint8_t, 4> pixel = PackRgba8(color);
    // Offset() throws before the copy starts, so a bad position changes no pixel.
    std::copy(pixel.begin(), pixel.end(), pixels_.begin() + static_cast<ptrdiff_t>(Offset(x, y)));
}

void Texture2D::ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                           int destX, int destY) {
    int sourceWidth = source ? source->Width() : GetInput().ScreenWidth();
    int sourceHeight = source ? source->Height() : GetInput().ScreenHeight();
    std::string sourceName = source ? "render texture '" + source->Name() + "'" : "the screen";
    if (!Inside(x, y, width, height, sourceWidth, sourceHeight)) {
        throw std::out_of_range("ReadPixels: " + RectText(x, y, width, height) + " leaves " +
                                sourceName + " of " + std::to_string(sourceWidth) + " x " +
                                std::to_string(sourceHeight));
    }
    if (!Inside(destX, destY, width, height, Width(), Height())) {
        throw std::out_of_range("ReadPixels: " + RectText(destX, destY, width, height) +
                                " leaves Texture2D '" + Name() + "' of " + std::to_string(Width()) +
                                " x " + std::to_string(Height()));
    }
    // An empty rectangle may start at the far edge, where Offset() would throw, so it has to leave
    // before that call.
    if (width == 0 || height == 0) {
        return;
    }
    // The stride is a full row of this texture, not of the rectangle, so each copied row lands
    // directly above the one before it.
    size_t rowBytes = static_cast<size_t>(Width()) * 4;
    std::span<uint8_t> dest = std::span<uint8_t>(pixels_).subspan(Offset(destX, destY));
    Graphics::Backend().ReadPixels(source, x, y, width, height, dest, rowBytes);
}

void Texture2D::Apply() {
    Graphics::Backend().UploadTexture(*this);
}

std::vector<uint8_t> Texture2D::EncodeToPng() const {
    return EncodePng(Width(), Height(), pixels_);
}

}  // namespace engine
