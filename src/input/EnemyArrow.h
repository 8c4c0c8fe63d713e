#pragma once
// Screen-edge arrows on a UI canvas, one per tracked target: while a target's anchor point
// (see Arrow) is off screen its arrow is shown at the screen edge, kept borderX/borderY
// pixels inside, and turned towards it; while it is on screen (a negative borderShow margin
// widens the screen), or the target is gone or inactive, the arrow is hidden. Arrows are
// never removed. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "src/input/Arrow.h"

class EnemyArrow : public engine::Component {
public:
    // Designer settings.
    engine::Template arrowTemplate;  // its root carries an Arrow
    float borderX = 80.f;
    float borderY = 80.f;
    float borderShowX = -10.f;
    float borderShowY = -10.f;

    // Copies the template under this object and starts tracking `target`; a template
    // without an Arrow is reported and nothing is added.
    void AddArrow(engine::Transform* target, engine::Transform* player, engine::Color color);
    const std::vector<engine::Ref<Arrow>>& Arrows() const { return arrows; }

protected:
    void Update() override;

private:
    void Follow(Arrow& arrow) const;

    std::vector<engine::Ref<Arrow>> arrows;
};
