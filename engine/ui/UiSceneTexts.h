#pragma once
// What a scene's labels may show besides what they hold when it is built: the strings of the
// current language, in its font (labels often take it only when they start). The UI renderer
// rasterises their glyphs when the scene is prepared (RenderBackend::PrepareScene), at every
// size the scene's labels use, so that no play frame adds a glyph. Each world keeps its own;
// with none set (or no world), there are no texts and no font. Main thread only.

#include <string>
#include <vector>

#include "engine/ui/FontAsset.h"

namespace engine {

class UiSceneTexts {
public:
    UiSceneTexts() = delete;

    // Replaces the current world's texts and their font (nullptr: the labels' own fonts only);
    // std::logic_error when no world exists.
    static void Set(std::vector<std::string> texts, FontRef font);
    static const std::vector<std::string>& Texts();
    static const FontRef& Font();
};

}  // namespace engine
