/*
 * Makes the template that bots are stamped from. The assets are loaded once and moved into the
 * template's builder function, so its bots share one mesh, material, font, flag sheet and state
 * graph. Building a bot assembles a root with the states, a visual child that carries the mesh,
 * and a head point inside that child. Its name label lives on the scene's labels' canvas instead
 * of under the bot, and follows the head from there.
 */
#include "content/bot/BotTemplate.h"

#include <cstdio>

#include "content/bot/HeadLabel.h"
#include "content/uikit/UiPalette.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/bots/BotStates.h"
#include "src/bots/NickManager.h"
#include "src/bots/NickSetter.h"
#include "src/bots/RotationFromNavAgent.h"
#include "src/bots/StateGraphAsset.h"

namespace {

// A box standing on y = 0: the body's stand-in, 0.6 wide, 1.8 tall, 0.4 deep.
std::shared_ptr<engine::Mesh> BodyMesh() {
    auto mesh = std::make_shared<engine::Mesh>("BotBody");
    const engine::Vector3 half(0.3f, 0.9f, 0.2f), centre(0.f, 0.9f, 0.f);
    static constexpr float normals[6][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                            {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    std::vector<engine::Vector3> vertices, vertexNormals;
    std::vector<uint32_t> triangles;
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not carry a separate flat normal for each.
    for (const auto& n : normals) {
        const engine::Vector3 normal(n[0], n[1], n[2]);
        // Two axes across the face, ordered so the triangles wind clockwise seen from outside.
        const engine::Vector3 u =
            glm::abs(normal.y) > 0.f ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
        const engine::Vector3 v = glm::cross(normal, u);
        const auto first = static_cast<uint32_t>(vertices.size());
        for (float su : {-1.f, 1.f}) {
            for (float sv : {-1.f, 1.f}) {
                // For the top face, su = sv = -1 gives (-1, 1, 1), which scales to (-0.3, 0.9,
                // 0.2) and lands at (-0.3, 1.8, 0.2).
                vertices.push_back(centre + (normal + u * su + v * sv) * half);
                vertexNormals.push_back(normal);
            }
        }
        // The inner loop runs over sv, so first + 1 differs from first in v and first + 2 in u.
        // The two triangles share the diagonal from first to first + 3; changing the loop order
        // would flip their winding.
        triangles.insert(triangles.end(),
                         {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(vertexNormals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Returns null when the scene has no labels' canvas, and the bot is then built without a label.
engine::TextLabel* MakeLabel(const BotAssets& assets, engine::Transform& head) {
    engine::GameObject* canvas = engine::World::Current().FindObject(BotTemplate::LabelsCanvasName);
    if (!canvas) {
        return nullptr;
    }
    engine::RectTransform& rect =
        engine::RectTransform::CreateObject("NameLabel", &canvas->GetTransform());
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetSizeDelta({360.f, 48.f});
    auto& label = rect.GetGameObject().AddComponent<engine::TextLabel>();
    label.SetFont(assets.font);
    label.SetFontSize(UiPalette::SmallSize);
    label.SetColor(UiPalette::LightText);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetSpriteAsset(assets.flags);
    label.SetRaycastTarget(false);
    rect.GetGameObject().AddComponent<HeadLabel>().Follow(head);
    return &label;
}

engine::GameObject& BuildBot(const BotAssets& assets) {
    engine::GameObject& bot = engine::GameObject::Create(BotTemplate::Name);
    AddBotStates(bot, assets.graph);

    // The mesh sits on a child so that RotationFromNavAgent is given this object to turn and not
    // the root. The head hangs below it and so turns along with the body.
    engine::GameObject& visual = engine::GameObject::Create("Visual", &bot.GetTransform());
    visual.AddComponent<engine::MeshFilter>().SetSharedMesh(assets.body);
    visual.AddComponent<engine::MeshRenderer>().SetSharedMaterial(assets.material);
    engine::GameObject& head = engine::GameObject::Create("Head", &visual.GetTransform());
    head.GetTransform().SetLocalPosition({0.f, BotTemplate::HeadHeight, 0.f});
    bot.AddComponent<RotationFromNavAgent>().SetRotationObject(&visual);
    bot.AddComponent<NickSetter>().SetNickText(MakeLabel(assets, head.GetTransform()));
    return bot;
}

}  // namespace

engine::SpriteAssetRef BotAssets::FlagSheet() {
    auto sheet = std::make_shared<engine::UiSpriteAsset>();
    sheet->name = "Flags";
    for (int i = 0; i < NickManager::kFlagCount; ++i) {
        char texture[40];
        // The path's folder part, "Sprites/Flags/", is 14 characters long, so texture + 14 names
        // the sprite by its file name, such as "flag_07.png". A change of folder must change that
        // offset too. Sprites are added in number order, so flag i is at index i.
        std::snprintf(texture, sizeof texture, "Sprites/Flags/flag_%02d.png", i);
        sheet->sprites.push_back(engine::MakeSprite(texture + 14, texture, {64.f, 64.f}));
    }
    return sheet;
}

std::filesystem::path BotAssets::SourceAssetsRoot() {
    return FACESCULPT_ASSETS_DIR;
}

BotAssets BotAssets::Load(const std::filesystem::path& assetsRoot) {
    auto material = std::make_shared<engine::Material>("BotBody");
    material->SetColor("_Color", {0.35f, 0.55f, 0.85f, 1.f});
    // Only the state graph is read from under assetsRoot here; the body and its material are made
    // in code.
    return {LoadStateGraph(assetsRoot / "bots" / "BotStates.json"), FlagSheet(),
            UiPalette::DefaultFont(), BodyMesh(), std::move(material)};
}

engine::Template BotTemplate::Make(BotAssets assets) {
    // The function owns the assets, so they live as long as it does, and BuildBot only reads them.
    return engine::Template(
        Name, [assets = std::move(assets)]() -> engine::GameObject& { return BuildBot(assets); });
}
