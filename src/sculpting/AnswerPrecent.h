#pragma once
// The win screen's label of the final match: "Match 87%".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class AnswerPrecent : public engine::Component {
public:
    // Clamps to 0..100 and rounds halfway values to the even neighbour.
    void SetPrecent(float value);

    // The label text for a match value, as SetPrecent writes it.
    static std::string FormatPrecent(float value);

    void SetText(engine::Ref<engine::TextLabel> text) { text_ = text; }
    void SetEnabledObject(engine::Ref<engine::GameObject> enabledObject) {
        enabledObject_ = enabledObject;
    }

private:
    engine::Ref<engine::GameObject> enabledObject_;  // designer reference, not read
    engine::Ref<engine::TextLabel> text_;
};
