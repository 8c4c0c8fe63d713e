#pragma once
// The balance label: CoinsCount in decimal, kept in step with every write.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class CoinsManager;

class MoneyText : public engine::Component {
protected:
    void Start() override;

private:
    void UpdateText();

    engine::Ref<engine::TextLabel> text_;
    engine::Ref<CoinsManager> coins_;
};
