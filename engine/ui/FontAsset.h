#pragma once
// A font as designer data: a name, and the file the text renderer loads it from. Shared and
// immutable, so labels switch fonts (per language) without copying.

#include <memory>
#include <string>

namespace engine {

struct FontAsset {
    std::string name;
    std::string path;  // font file, relative to the resources root
};

using FontRef = std::shared_ptr<const FontAsset>;

inline FontRef MakeFont(std::string name, std::string path) {
    return std::make_shared<const FontAsset>(FontAsset{std::move(name), std::move(path)});
}

}  // namespace engine
