#pragma once
// Art choices: the sky gradient, one font per language, the two emoji sets. Fonts and sprites
// are named here and resolved by the user-interface code that draws them.

#include <string>
#include <vector>

#include "engine/math/Gradient.h"

struct ArtInstaller {
    engine::Gradient GradientSky;
    std::vector<std::string> LanguageFonts;
    std::vector<std::string> PositiveEmoji;
    std::vector<std::string> NegativeEmoji;
};
