/*
 * Builds the level UI's font and sprite references. Each sprite is made on the first call of its
 * function and kept in a function-local static, so all callers share one reference for the rest of
 * the run, while DefaultFont calls MakeFont again every time.
 */
#include "content/uikit/UiPalette.h"

namespace UiPalette {

engine::FontRef DefaultFont() {
    return engine::MakeFont("DejaVuSans", "Fonts/DejaVuSans.ttf");
}

const engine::SpriteRef& CircleOnSprite() {
    static const engine::SpriteRef sprite =
        engine::MakeSprite("LevelCircleOn", "Sprites/ui_circle_on.png", {72.f, 72.f});
    return sprite;
}

const engine::SpriteRef& CircleOffSprite() {
    static const engine::SpriteRef sprite =
        engine::MakeSprite("LevelCircleOff", "Sprites/ui_circle_off.png", {60.f, 60.f});
    return sprite;
}

const engine::SpriteRef& CoinSprite() {
    static const engine::SpriteRef sprite =
        engine::MakeSprite("Coin", "Sprites/ui_coin.png", {56.f, 56.f});
    return sprite;
}

const engine::SpriteRef& ButtonOffSprite() {
    static const engine::SpriteRef sprite =
        engine::MakeSprite("ButtonOff", "Sprites/ui_button_off.png", {300.f, 150.f});
    return sprite;
}

}  // namespace UiPalette
