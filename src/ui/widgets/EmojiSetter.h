#pragma once
// Shows a random positive or negative emoji from the game's art installer on the image of its
// object, at its start. The emoji are sprite names; the image keeps its size and the sprite is
// named after its texture. An empty list is a designer-data error: logged, the image is left as
// it is.
//
// A setter on a screen built hidden starts in a play frame, the first time the screen shows;
// its builder calls Prepare when it builds the screen, so that the start only picks a sprite
// and allocates nothing. Unprepared, the start prepares from GameData::Art().

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiSprite.h"

struct ArtInstaller;

class EmojiSetter : public engine::Component {
public:
    // Another list than the prepared one: the start prepares again.
    void SetIsPositive(bool isPositive);

    // Makes the sprites of `art`'s list for this setter (PositiveEmoji or NegativeEmoji, as
    // set before), at the size its rectangle has now; the start picks among them.
    void Prepare(const ArtInstaller& art);

protected:
    void Start() override;

private:
    bool isPositive_ = true;
    bool prepared_ = false;
    std::vector<engine::SpriteRef> sprites_;  // what Prepare made from the list
};
