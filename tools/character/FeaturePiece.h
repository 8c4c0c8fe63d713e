#pragma once
// One separate piece of the head's geometry and what the face's shapes need to know about it.
// Every piece has vertices of its own, so a shape that moves a feature moves nothing else.

#include <optional>

#include <glm/vec3.hpp>

#include "tools/character/Surface.h"

enum class Feature {
    Head,
    Hair,
    Nose,
    Lips,
    LeftEar,
    RightEar,
    LeftEye,  // the eyeball; its iris is a piece of its own that the eye's shapes move too
    RightEye,
    LeftIris,
    RightIris,
    LeftBrow,
    RightBrow,
};

struct FeaturePiece {
    Feature feature = Feature::Head;
    Surface surface;
    glm::dvec3 pivot{0.0};    // the point the piece is scaled and turned about
    double halfLength = 0.0;  // lips and brows: half their length along x
    // When set, the piece takes the normals of this surface (its vertices, in the same order,
    // where they were before they were moved), as they are and under every shape.
    std::optional<Surface> normalsOf;
};
