#pragma once
// The buy button of one improvement: enabled, with its scene sprite, exactly while the
// balance reaches the price (equal is enough); disabled, with the inactive sprite, otherwise.
// A click (BuyClick) raises the level by one, then takes the price off the balance.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprite.h"

class CoinsManager;
class PurchasesManager;

class ImprovementBuyButton : public engine::Component {
public:
    // Buys one level. It does not test the balance: the disabled button keeps it from going
    // below zero.
    void BuyClick();

    void SetIsFirst(bool isFirst) { isFirst_ = isFirst; }  // improvement 0, else 1
    void SetNotActiveSprite(engine::SpriteRef sprite) { notActiveSprite_ = std::move(sprite); }

protected:
    // Takes the button and image of its object, binds BuyClick to the button's click (scene
    // builders need not bind it) and follows the balance, the price and the level.
    void Start() override;

private:
    void UpdateButton();

    bool isFirst_ = true;
    engine::SpriteRef notActiveSprite_;
    engine::SpriteRef normalSprite_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> image_;
    engine::Ref<PurchasesManager> purchases_;
    engine::Ref<CoinsManager> coins_;
};
