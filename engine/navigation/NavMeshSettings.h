#pragma once
// The scene's navigation settings: the agent the mesh is built for, and the crowd's size.

namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.5f;  // the mesh keeps this far from walls
    float agentHeight = 2.f;   // clearance needed under ceilings
    float maxSlope = 45.f;     // degrees; steeper triangles are not walkable
    float stepHeight = 0.4f;   // ledges up to this height are climbed
    int maxAgents = 256;       // agents moving at once
};

}  // namespace engine
