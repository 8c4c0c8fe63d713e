/*
 * On waking, follows the level manager to its character and the character's rig, then passes the
 * rig's parts on to the staging, the named textures and the play screen. Both setters must have
 * been called before that, since their targets are used unchecked.
 */
#include "content/level/LevelCharacterBinding.h"

#include "content/character_template/CharacterRig.h"
#include "content/character_template/CharacterTemplate.h"
#include "content/level/LevelPatterns.h"
#include "content/ui/LevelUi.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "src/game/LevelManager.h"
#include "src/staging/HumanMoving.h"

void LevelCharacterBinding::Awake() {
    const engine::Ref<LevelManager> levelManager = LevelManager::Instance();
    const engine::Ref<engine::GameObject> character =
        levelManager ? levelManager->Character() : engine::Ref<engine::GameObject>();
    // A missing manager, character or rig all end as a null rig, so one check covers the three
    // cases.
    const CharacterRig* rig = character ? character->GetComponent<CharacterRig>() : nullptr;
    if (!rig) {
        engine::Debug::LogError("LevelCharacterBinding: the level has no character to bind", this);
        return;
    }
    LevelPatterns::Dress(*character);
    const CharacterRigParts& parts = rig->Parts();
    humanMoving_->SetFaceLines(parts.faceLines);
    engine::Graphics::SetNamedTexture(CharacterTemplate::ReferenceTextureName,
                                      parts.referenceTexture);
    ShowReferenceFace(*referencePreview_, *parts.referenceTexture);
}
