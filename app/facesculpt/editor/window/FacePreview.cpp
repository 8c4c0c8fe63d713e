/*
 * Puts two framed face pictures on the level's canvas. Start finds the character's rig and the
 * canvas, has the staging render preview 0, then passes that texture and the rig's reference
 * texture to ShowFace. ShowFace registers each texture under its name and builds a panel with a
 * sprite that refers to the texture by that name.
 */
#include "app/facesculpt/editor/window/FacePreview.h"

#include "content/character_template/CharacterRig.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/game/LevelManager.h"
#include "src/sculpting/BlendShapeController.h"
#include "src/staging/PreviewMaker.h"

namespace app {
namespace {

constexpr float kMargin = 16.f;
constexpr float kTop = 120.f;  // below the coin balance

void ShowFace(engine::Transform& canvas, const char* name, int fromRight,
              const std::shared_ptr<engine::RenderTexture>& texture) {
    engine::Graphics::SetNamedTexture(texture->Name(), texture);
    const engine::Vector2 topRight{1.f, 1.f};
    // Slots count leftwards from the right edge: slot 0 is 16 units in, slot 1 is 16 + 1 * (240 +
    // 16) = 272.
    const float right = kMargin + static_cast<float>(fromRight) * (FacePreview::FaceSize + kMargin);
    engine::RectTransform& frame =
        UiFactory::Element(name, canvas, topRight, topRight, {-right, -kTop},
                           {FacePreview::FaceSize, FacePreview::FaceSize});
    UiFactory::AddImage(frame, UiPalette::Panel);
    // Centred and 12 units smaller than its frame (240 - 12 = 228), so 6 units of the panel show
    // on each side.
    engine::RectTransform& face =
        UiFactory::Element("Face", frame.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                           {FacePreview::FaceSize - 12.f, FacePreview::FaceSize - 12.f});
    const engine::Vector2 size{static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height())};
    UiFactory::AddImage(face, engine::Color::White(),
                        engine::MakeSprite(name, texture->Name(), size))
        .SetPreserveAspect(true);
}

}  // namespace

void FacePreview::Start() {
    const engine::Ref<LevelManager> manager = LevelManager::Instance();
    const engine::Ref<engine::GameObject> character = manager ? manager->Character() : nullptr;
    const CharacterRig* rig = character ? character->GetComponent<CharacterRig>() : nullptr;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // Checked before anything is hidden or drawn, so a level without either is left as it was.
    if (!rig || !canvas) {
        engine::Debug::LogError("FacePreview: the level has no character or no canvas", this);
        return;
    }
    const CharacterRigParts& parts = rig->Parts();
    // The guide line frames the lips at the start; the preview shows the face alone.
    for (const engine::Ref<engine::GameObject>& line : parts.faceLines) {
        line->SetActive(false);
    }
    PreviewMaker& previews = *parts.controller->PreviewMaker();
    // Rendered after the lines are hidden and before RenderTextures()[0] is shown below.
    previews.SavePreview(0);
    ShowFace(canvas->GetTransform(), "EditorStartFace", 1, previews.RenderTextures()[0]);
    ShowFace(canvas->GetTransform(), "EditorTargetFace", 0, parts.referenceTexture);
}

}  // namespace app
