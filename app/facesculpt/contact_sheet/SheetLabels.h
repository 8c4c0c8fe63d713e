#pragma once
// Text drawn straight into a CPU image with FreeType, for labels of generated images (the
// contact sheet) that no canvas draws.

#include <filesystem>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/gl/UiFontLibrary.h"

namespace engine {
class Texture2D;
}

namespace app {

class SheetLabels {
public:
    // The default UI font at `pixelSize`. Throws std::runtime_error when FreeType or the font
    // does not load.
    SheetLabels(const std::filesystem::path& resourcesRoot, int pixelSize);

    // Blends `text` over `image`, the pen starting at `left` and the text's top `top` pixels
    // below the image's top edge; glyphs that leave the image are cut.
    void Draw(engine::Texture2D& image, std::string_view text, int left, int top,
              engine::Color color);

private:
    engine::UiFontLibrary fonts_;
    FT_Face face_ = nullptr;
};

}  // namespace app
