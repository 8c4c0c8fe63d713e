#pragma once
// The colours, font sizes and sprites of the level's UI: a light, rounded casual look over
// the 3D scene. The sprites are named after the textures the renderer maps them to.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/UiSprite.h"

namespace UiPalette {

// The reference resolution the layout is authored at: a portrait phone.
inline constexpr engine::Vector2 ReferenceResolution{720.f, 1280.f};

inline constexpr engine::Color Text{0.15f, 0.13f, 0.22f, 1.f};
inline constexpr engine::Color LightText{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color Panel{1.f, 1.f, 1.f, 0.92f};
inline constexpr engine::Color Track{0.86f, 0.84f, 0.92f, 1.f};
inline constexpr engine::Color Accent{1.f, 0.42f, 0.58f, 1.f};     // main call to action
inline constexpr engine::Color Positive{0.3f, 0.78f, 0.45f, 1.f};  // done, continue
inline constexpr engine::Color Neutral{0.62f, 0.6f, 0.7f, 1.f};    // decline
inline constexpr engine::Color Gold{1.f, 0.8f, 0.2f, 1.f};
inline constexpr engine::Color Invisible{1.f, 1.f, 1.f, 0.f};  // takes hits, draws nothing

inline constexpr float TitleSize = 72.f;
inline constexpr float HeadingSize = 52.f;
inline constexpr float BodySize = 40.f;
inline constexpr float SmallSize = 30.f;
// The fit rule of every label: a text that does not fit its rectangle (a longer translation,
// a large number) is drawn smaller, down to this share of its size, instead of spilling out.
inline constexpr float MinTextShare = 0.6f;

// The default font: DejaVu Sans covers Latin, Greek and Cyrillic.
engine::FontRef DefaultFont();

// Sprites: level circles (passed, not yet), the coin, the disabled purchase look.
const engine::SpriteRef& CircleOnSprite();
const engine::SpriteRef& CircleOffSprite();
const engine::SpriteRef& CoinSprite();
const engine::SpriteRef& ButtonOffSprite();

}  // namespace UiPalette
