/*
 * Gives the object's image one sprite picked at random from a list built beforehand. Prepare
 * builds the list from the art installer's names and sets a flag; Start calls it only when that
 * flag is off, then picks. Changing the sign drops both list and flag, so sprites of the other
 * kind cannot be picked.
 */
#include "src/ui/widgets/EmojiSetter.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/data/GameDataSource.h"
#include "src/framework/CollectionExtensions.h"

void EmojiSetter::SetIsPositive(bool isPositive) {
    if (isPositive != isPositive_) {
        isPositive_ = isPositive;
        prepared_ = false;
        sprites_.clear();
    }
}

void EmojiSetter::Prepare(const ArtInstaller& art) {
    const std::vector<std::string>& emoji = isPositive_ ? art.PositiveEmoji : art.NegativeEmoji;
    auto* rect = GetComponent<engine::RectTransform>();
    // Without a RectTransform the sprites are made with size zero.
    const engine::Vector2 size = rect ? rect->Size() : engine::Vector2{0.f, 0.f};
    sprites_.clear();
    sprites_.reserve(emoji.size());
    for (const std::string& name : emoji) {
        sprites_.push_back(engine::MakeSprite(name, name, size));
    }
    // Set for an empty list too: Start then reports the empty list instead of preparing again.
    prepared_ = true;
}

void EmojiSetter::Start() {
    if (!prepared_) {
        const ArtInstaller* art = GameData::Art();
        if (!art) {
            engine::Debug::LogError("EmojiSetter: the game supplies no art installer", this);
            return;
        }
        Prepare(*art);
    }
    // Checked outside the branch above, so an empty list is reported whether Prepare ran here or
    // earlier.
    if (sprites_.empty()) {
        engine::Debug::LogError(std::string("EmojiSetter: the art installer's ") +
                                    (isPositive_ ? "PositiveEmoji" : "NegativeEmoji") +
                                    " list is empty; the emoji keeps its sprite",
                                this);
        return;
    }
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Debug::LogError("EmojiSetter needs an Image on its object", this);
        return;
    }
    image->SetSprite(Extensions::GetRandomValue(sprites_));
}
