#pragma once
// The economy's part of the level scene on an 800 x 600 screen: the game manager with its
// overrides, the language manager reading the shipped language files, the coins and
// purchases managers, a canvas with an event system, and the coin effect with its pool.
// Frames are driven at 1/60 s and the pointer through the engine's input.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/economy/CoinMover.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/CoinsTakeUIManager.h"
#include "src/economy/PurchasesManager.h"
#include "src/game/GameManager.h"
#include "src/localization/LanguageManager.h"

namespace economy_testing {

class EconomyScene : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;
    static constexpr float kCoinSpeed = 3000.f;  // pixels per second: a coin lands in < 1 s

    EconomyScene()
        : world_(engine::WorldOptions{
              "", (std::filesystem::path(FACESCULPT_SOURCE_DIR) / "assets" / "Resources").string(),
              7}) {
        world_.GetInput().SetScreen(800, 600, 0.f);
        world_.RegisterScene(0, "Economy", [this] { BuildScene(); });
    }

    // Builds the scene (then `more`, with the canvas's transform) and steps until every
    // component has started. Loading again rebuilds it, as the game does for every level.
    void Load(std::function<void(engine::Transform& canvas)> more = {}) {
        more_ = std::move(more);
        world_.LoadScene(0);
        Step(2);  // built at the end of the first frame, started in the second
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_.Step(kStep);
        }
    }
    void Tap(engine::Vector2 at) {
        world_.GetInput().PointerDown(at);
        Step();
        world_.GetInput().PointerUp(at);
        Step();
    }

    static int Coins() { return CoinsManager::Instance()->CoinsCount.Value(); }
    static void SetCoins(int coins) { CoinsManager::Instance()->CoinsCount.SetValue(coins); }
    static engine::SpawnPool& Pool() {
        return *engine::GameObject::Find(CoinsTakeUIManager::PoolName)
                    ->GetComponent<engine::SpawnPool>();
    }

    // The coin: an image with a mover, 40 x 40.
    const engine::Template coinTemplate{
        "Coin", []() -> engine::GameObject& {
            engine::RectTransform& rect = engine::RectTransform::CreateObject("Coin");
            rect.SetSizeDelta({40.f, 40.f});
            rect.GetGameObject().AddComponent<engine::Image>();
            rect.GetGameObject().AddComponent<CoinMover>().SetSpeed(kCoinSpeed);
            return rect.GetGameObject();
        }};
    OverridesInstaller overrides;  // of the game manager; the default overrides nothing
    engine::World world_;

private:
    std::function<void(engine::Transform& canvas)> more_;  // of the last Load

    void BuildScene() {
        engine::GameObject::Create("GameManager").AddComponent<GameManager>().overridesInstaller =
            overrides;
        auto& languages =
            engine::GameObject::Create("LanguageManager").AddComponent<LanguageManager>();
        OverridesInstaller english;
        english.LanguageCode = "en";
        languages.SetOverridesInstaller(english);
        ArtInstaller art;
        art.LanguageFonts = {"DejaVuSans"};
        languages.SetArtInstaller(art);
        engine::GameObject::Create("CoinsManager").AddComponent<CoinsManager>();
        engine::GameObject::Create("PurchasesManager").AddComponent<PurchasesManager>();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        BuildCanvas(more_);
    }

    void BuildCanvas(const std::function<void(engine::Transform&)>& more) {
        engine::RectTransform& canvas = engine::RectTransform::CreateObject("Canvas");
        canvas.GetGameObject().AddComponent<engine::Canvas>();
        auto& scaler = canvas.GetGameObject().AddComponent<engine::CanvasScaler>();
        scaler.SetReferenceResolution({800.f, 600.f});
        // The balance label in the top right corner, where the coins fly to.
        engine::RectTransform& money =
            engine::RectTransform::CreateObject("Money", &canvas.GetTransform());
        money.SetAnchors({1.f, 1.f}, {1.f, 1.f});
        money.SetAnchoredPosition({-60.f, -30.f});
        engine::RectTransform& coins =
            engine::RectTransform::CreateObject("Coins", &canvas.GetTransform());
        coins.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        coins.SetSizeDelta({0.f, 0.f});
        engine::RectTransform::CreateObject(CoinsTakeUIManager::PoolName, &canvas.GetTransform())
            .GetGameObject()
            .AddComponent<engine::SpawnPool>();
        auto& effect =
            engine::GameObject::Create("CoinsTakeUIManager").AddComponent<CoinsTakeUIManager>();
        effect.SetCoinTemplate(coinTemplate);
        effect.SetToPoint(&money);
        effect.SetParent(&coins);
        effect.SetCanvasScaler(&scaler);
        if (more) {
            more(canvas.GetTransform());
        }
    }
};

}  // namespace economy_testing
