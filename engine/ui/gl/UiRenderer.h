#pragma once
// Draws the canvases of the current world over the screen through the GL backend, after the
// cameras: images (their sprite's texture, or plain colour), and text labels through
// FreeType with their inline sprites. Quads that share a texture go to the GPU together.
//
// Its buffers are kept, so a steady frame allocates nothing. Main thread only, with the
// backend's context current.

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/gl/UiFontLibrary.h"
#include "engine/ui/gl/UiGlyphAtlas.h"
#include "engine/ui/gl/UiTextLayout.h"
#include "engine/ui/gl/UiTextureLibrary.h"

namespace engine {

class GlRenderBackend;
class TextLabel;

class UiRenderer {
public:
    // Fonts and sprite textures with relative paths come from `resourcesRoot`. Throws
    // std::runtime_error when FreeType or the program does not start.
    UiRenderer(GlRenderBackend& backend, std::filesystem::path resourcesRoot);

    // The current world's canvases (Canvas::BuildDrawList) over a screen of this size.
    void DrawCanvases(int screenWidth, int screenHeight);
    // These items, in order, over a screen of this size.
    void Draw(std::span<const UiDrawItem> items, int screenWidth, int screenHeight);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    void AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, Color color, GLuint texture,
                 bool alphaTexture);
    void AddText(const UiDrawItem& item, const TextLabel& label);
    void Flush();

    GlRenderBackend& backend_;
    UiFontLibrary fonts_;
    UiGlyphAtlas atlas_;
    UiTextLayout layout_;
    UiTextureLibrary textures_;
    GlProgram program_;
    GLint screenSizeLocation_;
    GLint textureLocation_;
    GLint alphaTextureLocation_;
    GlName vertexArray_;
    GlName vertexBuffer_;

    std::vector<UiDrawItem> items_;
    std::vector<UiTextQuad> quads_;
    std::vector<Vertex> vertices_;  // the batch being gathered
    GLuint batchTexture_ = 0;
    bool batchAlphaTexture_ = false;
};

}  // namespace engine
