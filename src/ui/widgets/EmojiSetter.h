#pragma once
// Shows a random positive or negative emoji from the game's art installer (GameData::Art) on the
// image of its object. The emoji are sprite names; the image keeps its size and the sprite is named
// after its texture. An empty list is a designer-data error: logged, the image is left as it is.

#include "engine/core/Component.h"

class EmojiSetter : public engine::Component {
public:
    void SetIsPositive(bool isPositive) { isPositive_ = isPositive; }

protected:
    void Start() override;

private:
    bool isPositive_ = true;
};
