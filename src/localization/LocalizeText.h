#pragma once
// Keeps a label translated: the label's scene text is the source, translated at start and
// again, from that source, on every language change.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class LocalizeText : public engine::Component {
public:
    const std::string& OriginalText() const { return originalText_; }

protected:
    void Start() override;

private:
    void UpdateText();

    engine::Ref<engine::TextLabel> text_;
    std::string originalText_;
};
