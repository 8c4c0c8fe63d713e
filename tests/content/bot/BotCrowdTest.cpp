/*
 * Builds a crowd of twelve bots in a new scene for each test and checks their name labels, their
 * walking and what goes when a bot is destroyed. SetUp loads the scene and steps it once, which
 * leaves the bots idle until a test invokes OnStartGame. The log capture is in place before the
 * scene is built, so errors from the build count too.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "content/bot/BotCrowdScene.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/statemachine/StateMachine.h"
#include "engine/ui/TextLabel.h"
#include "src/bots/NickSetter.h"
#include "src/framework/EventManager.h"
#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

namespace {

class BotCrowdTest : public ::testing::Test {
protected:
    framework_testing::SceneWorld scene;
    engine::testing::LogCapture log;

    void SetUp() override {
        // The events are static and outlive a test, so they are cleared before and after each one.
        EventManager::Reset();
        scene.Load([] { BuildBotCrowdScene({.count = 12, .groundSize = 40.f}); });
        scene.Step();
    }
    void TearDown() override { EventManager::Reset(); }
    static std::vector<engine::TextLabel*> Labels() {
        return engine::FindObjectsOfType<engine::TextLabel>();
    }
};

TEST_F(BotCrowdTest, EveryBotWearsADistinctFlaggedNameLabel) {
    const auto setters = engine::FindObjectsOfType<NickSetter>();
    ASSERT_EQ(setters.size(), 12u);
    std::set<std::string> texts;
    for (engine::TextLabel* label : Labels()) {
        // The whole text must match: a sprite number from 0 to 19, then a name of 4 to 16
        // characters.
        EXPECT_TRUE(std::regex_match(label->Text(), std::regex("<sprite=1?[0-9]>.{4,16}")))
            << label->Text();
        texts.insert(label->Text());
    }
    // The set drops duplicates, so twelve entries mean twelve different labels.
    EXPECT_EQ(texts.size(), 12u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(BotCrowdTest, BotsWalkOncePlayStartsAndALabelGoesWithItsBot) {
    const auto machines = engine::FindObjectsOfType<engine::StateMachine>();
    std::vector<engine::Vector3> start;
    for (engine::StateMachine* machine : machines) {
        EXPECT_EQ(machine->CurrentStateName(), "IdleState");
        start.push_back(machine->GetTransform().Position());
    }
    EventManager::OnStartGame().Invoke();
    scene.Step(90);
    int moved = 0;
    for (size_t i = 0; i < machines.size(); ++i) {
        moved += glm::distance(machines[i]->GetTransform().Position(), start[i]) > 0.5f ? 1 : 0;
    }
    // Two of the twelve may have moved half a unit or less.
    EXPECT_GE(moved, 10);
    EXPECT_EQ(engine::NavMeshWorld::Current().AgentCount(), 12);

    engine::Object::Destroy(&machines[0]->GetGameObject());
    scene.Step(2);
    EXPECT_EQ(Labels().size(), 11u);
    EXPECT_EQ(engine::NavMeshWorld::Current().AgentCount(), 11);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

}  // namespace
