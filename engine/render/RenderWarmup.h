#pragma once
// Added last by a scene's builder: when it wakes, everything built before it has woken too,
// and the installed backend prepares the scene (RenderBackend::PrepareScene) during the scene
// load, not in its first play frame.

#include "engine/core/Component.h"

namespace engine {

class RenderWarmup : public Component {
protected:
    void Awake() override;
};

}  // namespace engine
