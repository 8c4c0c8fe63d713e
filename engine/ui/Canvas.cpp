/*
 * Keeps a sorted list of enabled canvases for each world and walks the object trees under them,
 * forwards to collect UI draw items and backwards to find the graphic under a screen point.
 * Enabling, disabling or re-ordering a canvas updates the list. Both walks refresh the layout
 * first, so root canvases match the current screen size before their rects are read.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A world's enabled canvases in draw order: by sort order, then by creation. Kept by OnEnable
// and OnDisable, which always runs before a canvas is released.
struct CanvasList : WorldService {
    explicit CanvasList(World&) {}
    std::vector<Canvas*> canvases;
};

std::vector<Canvas*>& Registry(World& world) {
    return world.Service<CanvasList>().canvases;
}

// The current world's canvases; none when no world exists.
std::span<Canvas* const> CurrentCanvases() {
    if (!World::HasCurrent()) {
        return {};
    }
    // The span looks into the live vector, so it holds only until a canvas is next registered or
    // removed; use it at once.
    return Registry(World::Current());
}

// The id breaks ties, so equal sort orders still have a fixed order: (order 0, id 5), (0, 9), (1,
// 2) draw in that sequence.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
    return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder()
                                            : a->InstanceId() < b->InstanceId();
}

void Register(Canvas* canvas) {
    auto& canvases = Registry(canvas->GetWorld());
    canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), canvas, DrawsBefore),
                    canvas);
}

void Unregister(Canvas* canvas) {
    std::erase(Registry(canvas->GetWorld()), canvas);
}

template <class Visit>
bool VisitGraphic(Component* component, Visit& visit) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    if (!graphic || !graphic->IsActiveAndEnabled()) {
        return false;
    }
    const RectTransform* rect = graphic->GetRectTransform();
    return rect && visit(*graphic, *rect);
}

// Walks the graphics of a canvas in draw order, or top first; stops when `visit` returns
// true. Inactive objects and nested canvases (which list their own) are skipped.
template <bool TopFirst, class Visit>
bool VisitGraphics(const GameObject& object, bool canvasRoot, Visit& visit) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) {
        return false;
    }
    // The walk's own root must pass, as it has a Canvas too. Whether a nested canvas is enabled is
    // not asked: a disabled one is not in the list either, so its graphics are neither drawn nor
    // hit.
    if (!canvasRoot && object.GetComponent<Canvas>()) {
        return false;
    }
    const std::vector<Component*>& components = object.Components();
    const std::vector<Transform*>& children = object.GetTransform().Children();
    if constexpr (TopFirst) {
        // The exact mirror of the drawing branch: a parent P with children A and B draws P, A, B,
        // so here B, A, P are tried. The index is tested before it is decremented, so an empty
        // list is skipped.
        for (size_t i = children.size(); i-- > 0;) {
            if (VisitGraphics<TopFirst>(children[i]->GetGameObject(), false, visit)) {
                return true;
            }
        }
        for (size_t i = components.size(); i-- > 0;) {
            if (VisitGraphic(components[i], visit)) {
                return true;
            }
        }
    } else {
        for (Component* component : components) {
            if (VisitGraphic(component, visit)) {
                return true;
            }
        }
        for (Transform* child : children) {
            if (VisitGraphics<TopFirst>(child->GetGameObject(), false, visit)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void Canvas::SetSortOrder(int sortOrder) {
    if (sortOrder == sortOrder_) {
        return;
    }
    const auto& canvases = Registry(GetWorld());
    // The list is sorted by this value, so a listed canvas is taken out before the change and
    // inserted again after it. A disabled one only stores the value; OnEnable places it.
    const bool registered = std::find(canvases.begin(), canvases.end(), this) != canvases.end();
    if (registered) {
        Unregister(this);
    }
    sortOrder_ = sortOrder;
    if (registered) {
        Register(this);
    }
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // Looks for a RectTransform above, not a Canvas: a canvas under a plain rect is not fitted to
    // the screen.
    return !parent || !parent->GetGameObject().GetComponentInParent<RectTransform>();
}

Vector2 Canvas::ScreenSize() const {
    const Input& input = GetWorld().GetInput();
    const Vector2 screen(input.ScreenWidth(), input.ScreenHeight());
    if (screen.x > 0.f && screen.y > 0.f) {
        return screen;
    }
    // Without a usable screen size the scaler's reference resolution stands in; with no active
    // scaler the size is returned as it is.
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsActiveAndEnabled() ? scaler->ReferenceResolution() : screen;
}

void Canvas::UpdateLayout() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !IsRootCanvas()) {
        return;
    }
    const Vector2 pixels = ScreenSize();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const bool scaled = scaler && scaler->IsActiveAndEnabled() && pixels.x > 0.f && pixels.y > 0.f;
    const float scale = scaled ? scaler->ScaleFactorFor(pixels) : 1.f;
    // While size and scale are unchanged, changes made to the rect elsewhere are left alone.
    if (laidOut_ && pixels == pixelSize_ && scale == scaleFactor_) {
        return;
    }
    laidOut_ = true;
    pixelSize_ = pixels;
    scaleFactor_ = scale;
    GetTransform().SetLocalScale(Vector3(scale));
    rect->SetAnchors(Vector2(0.f), Vector2(0.f));
    rect->SetPivot(Vector2(0.5f));
    // The local scale multiplies this size back to the full screen: 1080x1920 pixels at scale 1.5
    // give a 720x1280 rect, centred at (540, 960).
    rect->SetSizeDelta(pixels / scale);
    rect->SetAnchoredPosition(pixels * 0.5f);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) {
        // Only reported: the canvas is still listed, but UpdateLayout skips it.
        Debug::LogError("Canvas " + GetGameObject().Name() + " needs a RectTransform on its object",
                        this);
    }
}

void Canvas::OnEnable() {
    Register(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    Unregister(this);
}

void Canvas::UpdateAllLayouts() {
    for (Canvas* canvas : CurrentCanvases()) {
        canvas->UpdateLayout();
    }
}

void Canvas::BuildDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    UpdateAllLayouts();
    auto append = [&out](Graphic& graphic, const RectTransform& rect) {
        graphic.AppendDrawItems(rect, out);
        return false;
    };
    for (Canvas* canvas : CurrentCanvases()) {
        VisitGraphics<false>(canvas->GetGameObject(), true, append);
    }
}

Graphic* Canvas::RaycastTopmost(Vector2 screenPoint) {
    UpdateAllLayouts();
    Graphic* hit = nullptr;
    auto test = [&](Graphic& graphic, const RectTransform& rect) {
        // A graphic that is no raycast target lets the point through to those beneath.
        if (graphic.RaycastTarget() && rect.ContainsScreenPoint(screenPoint)) {
            hit = &graphic;
            return true;
        }
        return false;
    };
    const std::span<Canvas* const> canvases = CurrentCanvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        if (VisitGraphics<true>(canvases[i]->GetGameObject(), true, test)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace engine
