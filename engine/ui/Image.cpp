/*
 * Works out which rectangle and which part of the texture an image draws, and emits them as a
 * single quad. DrawnRect first fits the sprite's aspect ratio and then cuts to the fill amount,
 * both through Shrink. An empty result adds nothing to the draw list.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Narrows one axis of `rect` to `length`; the freed space goes a `pivot` (0..1) share before
// the kept part and the rest after it.
void Shrink(Rect& rect, int axis, float length, float pivot) {
    float& start = axis == 0 ? rect.x : rect.y;
    float& size = axis == 0 ? rect.width : rect.height;
    start += (size - length) * pivot;
    size = length;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        throw std::invalid_argument("Image fill amount must be a number, got NaN");
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!sprite_ || !rect) {
        return;
    }
    // Collapsing the anchors to one point makes the size delta the full size instead of an
    // addition to the anchored span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite_->pixelSize);
}

void Image::DrawnRect(Rect local, Rect& drawn, Rect& uv) const {
    drawn = local;
    uv = {0.f, 0.f, 1.f, 1.f};
    if (preserveAspect_ && sprite_ && sprite_->pixelSize.x > 0.f && sprite_->pixelSize.y > 0.f &&
        local.width > 0.f && local.height > 0.f) {
        const RectTransform* rect = GetRectTransform();
        const Vector2 pivot = rect ? rect->Pivot() : Vector2(0.5f);
        const float spriteRatio = sprite_->pixelSize.x / sprite_->pixelSize.y;
        // A 200 x 100 sprite (ratio 2) in a 100 x 100 rectangle (ratio 1) keeps the width and
        // shrinks the height to 50; with a pivot y of 0.5 the quad starts 25 units higher.
        if (spriteRatio > local.width / local.height) {
            Shrink(drawn, 1, local.width / spriteRatio, pivot.y);
        } else {
            Shrink(drawn, 0, local.height * spriteRatio, pivot.x);
        }
    }
    if (type_ != ImageType::Filled) {
        return;
    }
    const int axis = fillMethod_ == engine::FillMethod::Horizontal ? 0 : 1;
    // The share of the cut that falls before the kept part: 0 keeps the low edge in place, 1 the
    // high edge.
    const float keep = fillOrigin_ == engine::FillOrigin::Start ? 0.f : 1.f;
    Shrink(drawn, axis, (axis == 0 ? drawn.width : drawn.height) * fillAmount_, keep);
    // Cutting uv by the same fraction crops the picture instead of squeezing it: a horizontal fill
    // of 0.25 from the far end draws the last quarter, with u from 0.75 to 1.
    Shrink(uv, axis, fillAmount_, keep);
}

void Image::AppendDrawItems(const RectTransform& rect, std::vector<UiDrawItem>& out) const {
    Rect drawn;
    Rect uv;
    DrawnRect(rect.LocalRect(), drawn, uv);
    if (drawn.width <= 0.f || drawn.height <= 0.f) {
        return;
    }
    UiDrawItem item = MakeDrawItem(UiDrawItem::Kind::Quad, rect, drawn);
    item.uv = uv;
    item.sprite = sprite_.get();
    out.push_back(item);
}

}  // namespace engine
