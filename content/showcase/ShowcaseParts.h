#pragma once
// The showcase scene's builders, one per part of ShowcaseScene.h.

#include "content/showcase/ShowcaseScene.h"
#include "engine/core/Engine.h"

class ShowcaseStatus;
class Trajectory;
class EnemyArrow;
class RigidbodyCharacterMover;
namespace engine {
class FixedJoystick;
}

namespace ShowcaseLayers {
inline constexpr int Ground = 8;     // pressed (touch area), projected onto, the things' plane
inline constexpr int Draggable = 9;  // TouchObject boxes
inline constexpr int Thing = 10;     // MovingThingController things
}  // namespace ShowcaseLayers

struct ShowcaseTools {
    engine::Ref<engine::Transform> player;
    engine::Ref<RigidbodyCharacterMover> mover;
    engine::Ref<Trajectory> arc;
    engine::Ref<engine::GameObject> thrown;
};

struct ShowcaseUi {
    engine::Ref<engine::FixedJoystick> joystick;
    engine::Ref<EnemyArrow> arrows;
};

// Camera, light, ground with obstacles, the pattern scenery and the sky switch.
void BuildShowcaseGround(const ShowcaseAssets& assets);
// Player, draggable boxes, things, guns, throw arc and ragdoll.
ShowcaseTools BuildShowcaseTools(ShowcaseStatus& status);
// The canvas with every control, wired to the tools (the joystick drives the mover).
ShowcaseUi BuildShowcaseUi(ShowcaseStatus& status, const ShowcaseTools& tools);
// The bots on the ground (call BuildBotSupport first, before the showcase's canvas, so
// their labels draw under it).
void BuildShowcaseBots(const BotAssets& assets);

// On the EnemyArrow's object: an arrow from the player to every bot, added before the first
// frame.
class ShowcaseBotArrows : public engine::Component {
public:
    void SetPlayer(engine::Transform* player) { player_ = player; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> player_;
};
