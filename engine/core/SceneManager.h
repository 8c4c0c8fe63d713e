#pragma once
// Scene loading by build index, in the current world (see World::LoadScene).

#include <string>

#include "engine/core/World.h"

namespace engine {

class SceneManager {
public:
    static void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
    static int ActiveSceneIndex() { return World::Current().ActiveSceneIndex(); }
    static const std::string& ActiveSceneName() { return World::Current().ActiveSceneName(); }
};

}  // namespace engine
