#pragma once
// The star game's one scene, built from code:
//
//   Managers   LanguageManager (the files of Resources/Lang), EventSystem (taps on buttons)
//   GUIManager the screens below, opened and closed by StarRound
//   Canvas     StarRound; StartScreen (title, best score, Play), PlayScreen (time left, the
//              star), WinScreen (the score, Again)

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace StarGame {

constexpr int BuildIndex = 0;

// The folder the language files are read from: <assets>/Resources.
std::filesystem::path ResourcesRoot(const std::filesystem::path& assetsRoot);

// `languageCode` picks the language ("system": the device's, else English).
void Register(engine::World& world, const std::string& languageCode = "system");

}  // namespace StarGame
