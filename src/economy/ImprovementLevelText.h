#pragma once
// The level label of one improvement: "[improvement.level] " and level + 1, localized, again
// on every level change and language change.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class PurchasesManager;

class ImprovementLevelText : public engine::Component {
public:
    void SetIsFirst(bool isFirst) { isFirst_ = isFirst; }  // improvement 0, else 1

protected:
    void Start() override;

private:
    void UpdateText();

    bool isFirst_ = true;
    engine::Ref<engine::TextLabel> text_;
    engine::Ref<PurchasesManager> purchases_;
};
