#pragma once
// A named pose: local rotations for bones found by name under the animator's object (an
// empty bone name is the animator's own transform). Stands in for the animation clips of a
// state, e.g. "Lying" or "Sitting".

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct BoneRotation {
    std::string bone;
    Vector3 localEulerAngles{0.f};  // degrees
};

struct AnimatorPose {
    std::string name;
    std::vector<BoneRotation> bones;
};

}  // namespace engine
