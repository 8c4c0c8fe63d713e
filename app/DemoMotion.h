#pragma once
// Keeps the demo scene moving: the head turns and breathes through its blend shape, the bar
// fills and empties, so a window shows at once that frames are drawn.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class SkinnedMeshRenderer;
}  // namespace engine

namespace app {

class DemoMotion : public engine::Component {
public:
    void SetTargets(engine::SkinnedMeshRenderer& head, engine::Slider& bar);

protected:
    void Update() override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> head_;
    engine::Ref<engine::Slider> bar_;
};

}  // namespace app
