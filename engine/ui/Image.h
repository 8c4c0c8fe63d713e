#pragma once
// A sprite (or a plain colour when it has none) drawn over its rectangle. A filled image
// shows only the part given by its fill amount, growing from one edge; the whole rectangle
// still receives hits.

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
enum class FillOrigin { Start, End };  // left or bottom; right or top

class Image : public Graphic {
public:
    const SpriteRef& Sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    engine::FillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(engine::FillMethod method) { fillMethod_ = method; }
    engine::FillOrigin FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(engine::FillOrigin origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; throws std::invalid_argument for NaN.
    void SetFillAmount(float amount);
    // Shrinks the drawn sprite to keep its width-to-height ratio, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    // Gives the rectangle the sprite's natural size (anchors collapse onto AnchorMin).
    // Without a sprite or a RectTransform it does nothing.
    void SetNativeSize();

    void AppendDrawItems(const RectTransform& rect, std::vector<UiDrawItem>& out) const override;

private:
    // The drawn part of `local` (aspect and fill applied) and the matching part of the sprite.
    void DrawnRect(engine::Rect local, engine::Rect& drawn, engine::Rect& uv) const;

    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    engine::FillMethod fillMethod_ = engine::FillMethod::Horizontal;
    engine::FillOrigin fillOrigin_ = engine::FillOrigin::Start;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
};

}  // namespace engine
