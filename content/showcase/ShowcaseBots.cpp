// A dozen bots walking the showcase's ground with the bot states, each with its nickname and
// flag, and a screen-edge arrow for each (added once the camera is awake: an arrow takes the
// main camera when it is made).

#include <cmath>

#include "content/bot/BotCrowdScene.h"
#include "content/showcase/ShowcaseParts.h"
#include "engine/math/Quat.h"
#include "src/bots/NickSetter.h"
#include "src/input/EnemyArrow.h"

void BuildShowcaseBots(const BotAssets& assets) {
    const engine::Template bot = BotTemplate::Make(assets);
    // Two rings: the inner bots start in view, the outer ones beyond the screen's edges.
    for (int i = 0; i < ShowcaseScene::BotCount; ++i) {
        const float radius = i % 2 == 0 ? 6.f : 14.f;
        const float angle = 6.2831853f * static_cast<float>(i) / ShowcaseScene::BotCount;
        const engine::Vector3 at(radius * std::cos(angle), 0.f, 2.f + radius * std::sin(angle));
        bot.Instantiate(at, engine::Quat::Identity());
    }
}

void ShowcaseBotArrows::Start() {
    const std::vector<NickSetter*> bots = engine::FindObjectsOfType<NickSetter>();
    auto* arrows = GetComponent<EnemyArrow>();
    for (size_t i = 0; i < bots.size(); ++i) {
        const float hue = static_cast<float>(i) / static_cast<float>(bots.size());
        arrows->AddArrow(&bots[i]->GetTransform(), player_.Get(),
                         engine::Color{0.5f + 0.5f * std::cos(6.283f * hue),
                                       0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                                       0.5f + 0.5f * std::cos(6.283f * (hue - 0.67f)), 1.f});
    }
}
