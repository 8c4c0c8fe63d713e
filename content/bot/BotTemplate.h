#pragma once
// The bot template "Bot", a walking crowd member of the template's bot states:
//
//   Bot          StateMachine (the shipped bot graph), BotsStateData, NavMeshAgent, Animator
//                ("Run"), IdleState, SelectState, RandomWalkingState, MoveToPositionState,
//                MoveToTargetState, RotationFromNavAgent (turns Visual), NickSetter
//     Visual     the body's mesh, turned towards where the bot walks
//       Head     the point the name label stays over
//
// The name label (a TextLabel with the flag sheet, HeadLabel) is made under the scene's
// canvas named LabelsCanvasName when there is one; without it the bot has no label. A scene
// with bots needs a NickManager and a walkable NavMeshStatic ground.

#include <filesystem>
#include <memory>

#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/statemachine/StateGraph.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/UiSprite.h"

struct BotAssets {
    std::shared_ptr<const engine::StateGraph> graph;
    engine::SpriteAssetRef flags;
    engine::FontRef font;
    std::shared_ptr<engine::Mesh> body;
    std::shared_ptr<engine::Material> material;

    // The graph of `assetsRoot` (bots/BotStates.json), the flag sheet, font and body; throws
    // AssetError for a bad graph.
    static BotAssets Load(const std::filesystem::path& assetsRoot);
    // The source tree's assets folder, for tests and benchmarks.
    static std::filesystem::path SourceAssetsRoot();
    // The flag sheet of the name labels: <sprite=N> shows Sprites/Flags/flag_NN.png.
    static engine::SpriteAssetRef FlagSheet();
};

class BotTemplate {
public:
    BotTemplate() = delete;

    static constexpr const char* Name = "Bot";
    static constexpr const char* LabelsCanvasName = "BotLabels";
    static constexpr float HeadHeight = 2.1f;

    static engine::Template Make(BotAssets assets);
};
