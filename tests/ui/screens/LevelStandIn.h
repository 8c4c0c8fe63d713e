#pragma once
// The level's managers without a level: the real GameManager, LanguageManager and the
// economy's managers, and a LevelManager whose stored counters and EndLevel are real but
// which builds no character (the character and its sculpting are other tests' business).

#include <string>

#include "engine/core/Engine.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/PurchasesManager.h"
#include "src/game/GameManager.h"
#include "src/game/LevelManager.h"
#include "src/localization/LanguageManager.h"
#include "src/ui/menus/GUIManager.h"

namespace ui_test {

class LevelManagerStandIn : public LevelManager {
protected:
    void Awake() override {}
};

inline ArtInstaller TestArt() {
    ArtInstaller art;
    art.LanguageFonts = {"DejaVuSans"};
    art.PositiveEmoji = {"emoji_happy", "emoji_love", "emoji_star"};
    art.NegativeEmoji = {"emoji_sad", "emoji_angry"};
    return art;
}

// The shipped language files.
inline engine::WorldOptions TestWorldOptions(uint64_t seed = 7) {
    engine::WorldOptions options;
    options.resourcesRoot = std::string(FACESCULPT_SOURCE_DIR) + "/assets/Resources";
    options.seed = seed;
    return options;
}

// Until the game manager opens the end screens through the menu manager itself, it takes
// an opener; once it does, this does nothing.
template <class Game>
void WireMenuOpener(Game& game) {
    if constexpr (requires { game.SetMenuOpener(nullptr); }) {
        game.SetMenuOpener(
            [](std::string_view name, bool select) { Menus::GUIManager::Open(name, select); });
    }
}

// The managers on one object named "GameManager", English chosen. They wake once set up,
// also outside a scene build.
inline GameManager& AddLevelManagers() {
    engine::GameObject& object = engine::GameObject::Create("GameManager");
    object.SetActive(false);
    auto& game = object.AddComponent<GameManager>();
    game.artInstaller = TestArt();
    WireMenuOpener(game);
    object.AddComponent<LevelManagerStandIn>().SetLevels({LevelSO{}});
    auto& language = object.AddComponent<LanguageManager>();
    OverridesInstaller overrides;
    overrides.LanguageCode = "en";
    language.SetOverridesInstaller(overrides);
    language.SetArtInstaller(TestArt());
    object.AddComponent<CoinsManager>();
    object.AddComponent<PurchasesManager>();
    object.SetActive(true);
    return game;
}

}  // namespace ui_test
