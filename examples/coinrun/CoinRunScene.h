#pragma once
// The coin run's scene, built from code and one level file:
//
//   Managers   LanguageManager, CoinsManager, PurchasesManager, GUIManager, SwipeInput,
//              LauncherManager (starts the Runner), EventSystem
//   Runner     the runner on the track
//   Canvas     CoinRunScreens; StartScreen (Play, the improvement's buy button, the balance),
//              EndScreen (the coins collected, Again)

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace CoinRunScene {

constexpr int kBuildIndex = 0;
constexpr const char* kName = "coinrun";

// The folder Resources loads from (the language files): <assets>/Resources.
std::filesystem::path ResourcesRoot(const std::filesystem::path& assetsRoot);

// Reads <assets>/levels/Level1.json and registers the scene; throws AssetError on a bad file.
// `languageCode` picks the language ("system": the device's).
void Register(engine::World& world, const std::filesystem::path& assetsRoot,
              const std::string& languageCode = "system");

}  // namespace CoinRunScene
