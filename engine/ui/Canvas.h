#pragma once
// The root of a UI tree, drawn over the screen (screen-space overlay). A root canvas covers
// the whole screen: its Transform sits at the screen's centre with the scale factor as its
// scale, so world space below it is screen pixels (origin bottom left, y up) and its
// rectangle measures the screen in canvas units (pixels / scale factor; see CanvasScaler).
//
// Canvases draw in order of their sort order (ties: the one created first draws first); in
// a canvas, objects draw depth first in hierarchy order, a parent before its children and
// later siblings over earlier ones. A canvas nested below another keeps its place in the
// layout but draws by its own sort order.
//
// Needs a RectTransform on its object (RectTransform::CreateObject makes one); a canvas
// should be a root object. Until the host reports a screen size, a canvas with a scaler
// lays out at the scaler's reference resolution.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int sortOrder);

    // Pixels per canvas unit, and the screen area covered, as of the last layout.
    float ScaleFactor() const { return scaleFactor_; }
    Vector2 PixelSize() const { return pixelSize_; }
    // Screen pixels <-> canvas units, both measured from the screen's lower-left corner.
    Vector2 ScreenToCanvas(Vector2 pixels) const { return pixels / scaleFactor_; }
    Vector2 CanvasToScreen(Vector2 units) const { return units * scaleFactor_; }

    // A canvas with no RectTransform above it: only those follow the screen.
    bool IsRootCanvas() const;
    // Follows the screen size and the scaler; cheap when neither changed. Runs every frame
    // (Update) and before every draw list and raycast.
    void UpdateLayout();

    // Everything the canvases of the current world draw, in draw order; `out` is cleared
    // first and keeps its capacity.
    static void BuildDrawList(std::vector<UiDrawItem>& out);
    // The topmost graphic under the screen point that receives pointer hits, or nullptr.
    static Graphic* RaycastTopmost(Vector2 screenPoint);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateLayout(); }

private:
    Vector2 ScreenSize() const;
    static void UpdateAllLayouts();

    int sortOrder_ = 0;
    float scaleFactor_ = 1.f;
    Vector2 pixelSize_{0.f, 0.f};
    bool laidOut_ = false;
};

}  // namespace engine
