#pragma once
// A world for bot tests: a 40 x 40 walkable ground (top at y = 0) whose navigation mesh is
// built with the scene, and bots assembled from the bot states and the shipped state graph.

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/statemachine/StateMachine.h"
#include "src/bots/BotStates.h"
#include "src/bots/BotsStateData.h"
#include "src/bots/IdleState.h"
#include "src/bots/MoveToPositionState.h"
#include "src/bots/MoveToTargetState.h"
#include "src/bots/RandomWalkingState.h"
#include "src/bots/SelectState.h"
#include "src/bots/StateGraphAsset.h"
#include "src/framework/EventManager.h"
#include "tests/framework/SceneWorld.h"

namespace bots_testing {

inline const std::shared_ptr<const engine::StateGraph>& BotGraph() {
    static const auto graph = LoadStateGraph(FACESCULPT_SOURCE_DIR "/assets/bots/BotStates.json");
    return graph;
}

inline void BuildGround() {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
    ground.AddComponent<engine::NavMeshStatic>();
}

// The parts of a bot, without a body or a label.
inline engine::GameObject& BuildBot(engine::Vector3 position) {
    engine::GameObject& bot = engine::GameObject::Create("Bot");
    bot.GetTransform().SetPosition(position);
    AddBotStates(bot, BotGraph());
    return bot;
}

class BotWorld {
public:
    BotWorld() { EventManager::Reset(); }
    ~BotWorld() { EventManager::Reset(); }

    // The ground, one bot at the centre, and whatever `more` adds.
    engine::GameObject& Load(const std::function<void()>& more = {}) {
        scene.Load([this, more] {
            BuildGround();
            bot = &BuildBot({0.f, 0.f, 0.f});
            if (more) {
                more();
            }
        });
        return *bot;
    }
    engine::StateMachine& Machine() { return *bot->GetComponent<engine::StateMachine>(); }
    BotsStateData& Data() { return *bot->GetComponent<BotsStateData>(); }
    void Step(int frames = 1) { scene.Step(frames); }

    framework_testing::SceneWorld scene;
    engine::GameObject* bot = nullptr;
};

}  // namespace bots_testing
