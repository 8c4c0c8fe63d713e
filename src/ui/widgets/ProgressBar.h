#pragma once
// The level progress bar: the current level number and the next one, plain numbers, and a
// fill that animation or UI events may set.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/ui/widgets/NumberText.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class ProgressBar : public engine::Component {
public:
    // Fill amount of the fill image, 0 to 1.
    void SetFill(float value);

    void SetFillImage(engine::Ref<engine::Image> image) { fillImage_ = image; }
    void SetCurrentLevelText(engine::Ref<engine::TextLabel> label) { currentLevelText_ = label; }
    void SetNextLevelText(engine::Ref<engine::TextLabel> label) { nextLevelText_ = label; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Image> fillImage_;
    engine::Ref<engine::TextLabel> currentLevelText_;
    engine::Ref<engine::TextLabel> nextLevelText_;
};
