#include "engine/ui/UiSceneTexts.h"

#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace engine {
namespace {

struct Stored : WorldService {
    explicit Stored(World&) {}
    std::vector<std::string> texts;
    FontRef font;
};

// The current world's texts, or none when it has set none (or no world exists).
const Stored* Find() {
    return World::HasCurrent() ? World::Current().FindService<Stored>() : nullptr;
}

}  // namespace

void UiSceneTexts::Set(std::vector<std::string> texts, FontRef font) {
    Stored& stored = World::Current().Service<Stored>();
    stored.texts = std::move(texts);
    stored.font = std::move(font);
}

const std::vector<std::string>& UiSceneTexts::Texts() {
    static const std::vector<std::string> none;
    const Stored* stored = Find();
    return stored ? stored->texts : none;
}

const FontRef& UiSceneTexts::Font() {
    static const FontRef none;
    const Stored* stored = Find();
    return stored ? stored->font : none;
}

}  // namespace engine
