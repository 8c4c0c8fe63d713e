/*
 * Gives UI tests a running world, builders for canvases, rectangles and images, and comparisons
 * that allow for rounding. A test builds its tree with the Make helpers, which place elements from
 * a Layout, and then sends pointer events. Each pointer helper passes on its event and steps the
 * world, so the outcome can be checked when the helper returns.
 */
#pragma once
// A world with an 800 x 600 screen and helpers to build UI trees and drive the pointer
// through the engine's input, one frame at a time.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// Anchors, pivot, size delta and anchored position of one element.
struct Layout {
    // With both anchors at the parent's centre the size delta is the whole size, so an empty
    // Layout gives a centred element of 100 x 100.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.f, 100.f};
    Vector2 position{0.f, 0.f};
};

// Returns an AssertionResult so that EXPECT_TRUE prints both rectangles on failure. A NaN in
// either one fails, because its comparison with the tolerance is false.
inline ::testing::AssertionResult Near(const Rect& actual, const Rect& expected) {
    const float tolerance = 1e-3f;
    const bool near = std::abs(actual.x - expected.x) < tolerance &&
                      std::abs(actual.y - expected.y) < tolerance &&
                      std::abs(actual.width - expected.width) < tolerance &&
                      std::abs(actual.height - expected.height) < tolerance;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rect {" << actual.x << ", " << actual.y << ", " << actual.width << ", "
           << actual.height << "} is not {" << expected.x << ", " << expected.y << ", "
           << expected.width << ", " << expected.height << "}";
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // The sizes are zero on both sides, so x and y alone decide.
    return Near(Rect{actual.x, actual.y, 0.f, 0.f}, Rect{expected.x, expected.y, 0.f, 0.f});
}

// Size delta and position are measured from the anchors and the pivot, so they are set last and
// end up exactly as the layout gives them.
inline void Apply(RectTransform& rect, const Layout& layout) {
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.sizeDelta);
    rect.SetAnchoredPosition(layout.position);
}

class UiFixture : public ::testing::Test {
protected:
    // A fixed step lets tests count frames for time: 15 frames are a quarter of a second.
    static constexpr float kStep = 1.f / 60.f;

    UiFixture() {
        world.GetInput().SetScreen(800, 600, 0.f);
        Step();  // the screen size takes effect at the next frame's input phase
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        // Created without a parent, so each canvas is the root of its own tree.
        RectTransform& rect = RectTransform::CreateObject(name);
        Canvas& canvas = rect.GetGameObject().AddComponent<Canvas>();
        canvas.SetSortOrder(sortOrder);
        return canvas;
    }

    // The parent may be a component of any kind, since its transform is all that is used.
    RectTransform& MakeRect(const std::string& name, Component& parent, const Layout& layout) {
        RectTransform& rect = RectTransform::CreateObject(name, &parent.GetTransform());
        Apply(rect, layout);
        return rect;
    }

    Image& MakeImage(const std::string& name, Component& parent, const Layout& layout) {
        return MakeRect(name, parent, layout).GetGameObject().AddComponent<Image>();
    }

    // Press, optional moves, release: one event per frame.
    void Press(Vector2 at) {
        world.GetInput().PointerDown(at);
        Step();
    }
    void MoveTo(Vector2 to) {
        world.GetInput().PointerMove(to);
        Step();
    }
    void Release(Vector2 at) {
        world.GetInput().PointerUp(at);
        Step();
    }
    // Takes two frames, one for the press and one for the release; a test that counts frames must
    // include them.
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    // Belongs to the base class, so it exists before the members of a derived fixture, which may
    // create objects in their initialisers, and is destroyed after them.
    World world;
};

}  // namespace engine::testing
