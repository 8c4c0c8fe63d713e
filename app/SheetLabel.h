#pragma once
// Text drawn straight into a CPU image with FreeType, for labels of generated images (the
// contact sheet) that no canvas draws.

#include <filesystem>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace app {

// The default UI font at `pixelSize`, blended over `image` with the pen starting at `left`
// and the text's top `top` pixels below the image's top edge. Glyphs that leave the image
// are cut. Throws std::runtime_error when FreeType or the font does not load.
void DrawSheetLabel(engine::Texture2D& image, const std::filesystem::path& resourcesRoot,
                    std::string_view text, int left, int top, int pixelSize, engine::Color color);

}  // namespace app
