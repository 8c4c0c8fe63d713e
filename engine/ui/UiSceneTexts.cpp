/*
 * Keeps one process-wide set of strings with its font; Set replaces both together.
 */
#include "engine/ui/UiSceneTexts.h"

namespace engine {
namespace {

struct Stored {
    std::vector<std::string> texts;
    FontRef font;
};

Stored& Current() {
    // Built on first use, so it does not depend on static initialisation order.
    static Stored stored;
    return stored;
}

}  // namespace

void UiSceneTexts::Set(std::vector<std::string> texts, FontRef font) {
    Current() = {std::move(texts), std::move(font)};
}

const std::vector<std::string>& UiSceneTexts::Texts() {
    return Current().texts;
}

const FontRef& UiSceneTexts::Font() {
    return Current().font;
}

}  // namespace engine
