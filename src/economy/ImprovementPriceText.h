#pragma once
// The price label of one improvement: the price in decimal (not localized), kept in step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class PurchasesManager;

class ImprovementPriceText : public engine::Component {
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
