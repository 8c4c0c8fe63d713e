#pragma once
// The pieces BuildLevelUi puts together, one screen or group each. Each one builds under
// `canvas` and fills its part of `ui`.

#include "content/ui/LevelUi.h"
#include "engine/core/Template.h"
#include "engine/ui/FontAsset.h"

namespace engine {
class CanvasScaler;
class Transform;
}  // namespace engine

namespace LevelUiParts {

void BuildPlayScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui);
void BuildStartScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui);
// The end screens' emoji are made from `art` as the screens are built.
void BuildWinScreen(engine::Transform& canvas, const engine::FontRef& font, const ArtInstaller& art,
                    LevelUi& ui);
void BuildLoseScreen(engine::Transform& canvas, const engine::FontRef& font,
                     const ArtInstaller& art, LevelUi& ui);
void BuildReviveScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui);
// The always-on play controller; needs the play screen built.
void BuildPlayerController(engine::Transform& canvas, LevelUi& ui);
// The balance over every screen, and the flying-coins effect with its pool.
void BuildMoneyAndCoins(engine::Transform& canvas, const engine::FontRef& font,
                        engine::CanvasScaler& scaler, LevelUi& ui);

// One circle of the level bar: its image, and a mark shown on the circles still ahead.
engine::Template LevelCircleTemplate(const engine::FontRef& font);
// One flying coin.
engine::Template CoinTemplate();

}  // namespace LevelUiParts
