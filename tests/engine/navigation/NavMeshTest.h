#pragma once
// A world with a navigation mesh for agent tests.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

// A 20 x 20 ground whose top is at y = 0, and blocking boxes on it.
class NavMeshTest : public ::testing::Test {
protected:
    World world;

    NavMeshTest() { AddBox("Ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}, true); }

    GameObject& AddBox(const char* name, Vector3 position, Vector3 size, bool walkable) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        object.AddComponent<NavMeshStatic>().SetWalkable(walkable);
        return object;
    }
    NavMeshAgent& AddAgent(Vector3 position) {
        GameObject& object = GameObject::Create("Agent");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }
    NavMeshWorld& Navigation() { return NavMeshWorld::Current(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }
};

}  // namespace engine
