#pragma once
// The level label: the translation of "ui.level" followed by the level number (the counter of
// finished levels + 1), written again whenever the language changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

class LevelText : public engine::Component {
protected:
    void Start() override;

private:
    void Show();

    engine::Ref<engine::TextLabel> text_;
};
