#pragma once
// Hands the character the level manager built to the parts of the scene that were built
// before it: the staging gets its face lines, the play screen its reference face, and its
// clothing a material setter for the level's pattern (LevelPatterns::Dress). It wakes
// after the level manager (it sits on a later object), so the character exists by then.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class HumanMoving;

class LevelCharacterBinding : public engine::Component {
public:
    void SetHumanMoving(engine::Ref<HumanMoving> humanMoving) { humanMoving_ = humanMoving; }
    void SetReferencePreview(engine::Ref<engine::Image> preview) { referencePreview_ = preview; }

protected:
    // A level without a character (its set-up failed) is logged; nothing is bound.
    void Awake() override;

private:
    engine::Ref<HumanMoving> humanMoving_;
    engine::Ref<engine::Image> referencePreview_;
};
