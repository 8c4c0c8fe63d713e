/*
 * Computes how far each blend shape moves a point, as a pure function of the shape's index, the
 * piece and the point. The sixteen part shapes share one scaling rule driven by a table, while the
 * six expressions have cases of their own that bend, shift, squash or turn a piece about its
 * pivot. Pieces a shape does not concern get an exact zero vector. Shape indexes tie the enum, the
 * growth table, PartMoves and Names together, so their orders must change together.
 */
#include "tools/character/FaceMorphs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace {

enum Shape {
    // The expressions follow the part shapes, which take 2 * 8 = 16 indexes from 0 to 15; Sad is
    // then 21, the last of the 22.
    Win = 16,
    Smile,
    EyesRight,
    EyesLeft,
    Blink,
    Sad,
};

// How much a part's features grow at weight 100: width, height.
struct Growth {
    double width;
    double height;
};
// Indexed by shape / 2, in the same order as PartMoves. The values are added to the original size:
// 0.7 makes the lips 1.7 times as wide.
constexpr std::array<Growth, FaceMorphs::PartCount> PartGrowth = {{
    {0.7, 1.0},   // lips
    {0.55, 0.6},  // left eye
    {0.55, 0.6},  // right eye
    {0.6, 1.0},   // right brow
    {0.6, 1.0},   // left brow
    {0.7, 0.6},   // right ear
    {0.7, 0.6},   // left ear
    {0.8, 0.7},   // nose
}};

// For an eye of radius 0.028 the iris centre lies 0.024 in front of the pivot, so this turn
// carries it about 0.0098 sideways.
constexpr double GlanceDegrees = 24.0;

bool IsEye(Feature f) {
    return f == Feature::LeftEye || f == Feature::RightEye || f == Feature::LeftIris ||
           f == Feature::RightIris;
}

bool IsIris(Feature f) {
    return f == Feature::LeftIris || f == Feature::RightIris;
}

bool IsBrow(Feature f) {
    return f == Feature::LeftBrow || f == Feature::RightBrow;
}

bool IsEar(Feature f) {
    return f == Feature::LeftEar || f == Feature::RightEar;
}

// Along the lips: -1 at the right corner, 1 at the left one.
double AlongLips(const FeaturePiece& lips, glm::dvec3 p) {
    // Needs a non-zero halfLength, which pieces other than lips and brows leave at 0.
    return (p.x - lips.pivot.x) / lips.halfLength;
}

// The lips bent by `corners` at their corners (positive: up), lifted by `lift` and widened by
// `widen` (a share of their length).
glm::dvec3 BentLips(const FeaturePiece& lips, glm::dvec3 p, double corners, double lift,
                    double widen) {
    double s = AlongLips(lips, p);
    // The square makes both corners move alike and leaves the middle with the lift alone. The
    // vertical offset ignores p.y, so the lips keep their thickness as they bend.
    return {widen * (p.x - lips.pivot.x), corners * s * s + lift, 0.0};
}

glm::dvec3 Turned(const FeaturePiece& piece, glm::dvec3 p, double degrees) {
    glm::dmat4 turn =
        glm::rotate(glm::dmat4(1.0), degrees * std::numbers::pi / 180.0, {0.0, 1.0, 0.0});
    // Turns about the vertical axis through the pivot and returns the difference, not the new
    // position. A positive angle carries points in front of the pivot towards +x.
    return piece.pivot + glm::dvec3(turn * glm::dvec4(p - piece.pivot, 1.0)) - p;
}

glm::dvec3 PartShape(int shape, const FeaturePiece& piece, glm::dvec3 p) {
    int part = shape / 2;
    if (!FaceMorphs::PartMoves(part, piece.feature)) {
        return glm::dvec3(0.0);
    }
    glm::dvec3 offset = p - piece.pivot;
    // Odd indexes are heights, even ones widths: shape 5 is part 2, the right eye, growing in
    // height.
    if (shape % 2 == 1) {
        return {0.0, PartGrowth[static_cast<size_t>(part)].height * offset.y, 0.0};
    }
    double grow = PartGrowth[static_cast<size_t>(part)].width;
    // An ear's broad side faces sideways, so its visible width runs mostly along z and has to grow
    // there too.
    return {grow * offset.x, 0.0, IsEar(piece.feature) ? grow * offset.z : 0.0};
}

}  // namespace

const std::array<std::string_view, FaceMorphs::Count>& FaceMorphs::Names() {
    // Entry i names shape i, in the order of the part numbers and then of the enum above.
    static constexpr std::array<std::string_view, Count> names = {
        "Lips_Width",
        "Lips_Height",
        "LeftEye_Width",
        "LeftEye_Height",
        "RightEye_Width",
        "RightEye_Height",
        "RightEyeBrow_Width",
        "RightEyeBrow_Height",
        "LeftEyeBrow_Width",
        "LeftEyeBrow_Height",
        "RightEar_Width",
        "RightEar_Height",
        "LeftEar_Width",
        "LeftEar_Height",
        "Nouse_Width",
        "Nouse_Height",
        "Win",
        "Smile",
        "EyesRight",
        "EyesLeft",
        "Blink",
        "Sad",
    };
    return names;
}

bool FaceMorphs::PartMoves(int part, Feature feature) {
    // The sides do not alternate evenly: the left eye comes before the right one, but the right
    // brow and ear come before the left ones.
    switch (part) {
        case 0:
            return feature == Feature::Lips;
        case 1:
            return feature == Feature::LeftEye || feature == Feature::LeftIris;
        case 2:
            return feature == Feature::RightEye || feature == Feature::RightIris;
        case 3:
            return feature == Feature::RightBrow;
        case 4:
            return feature == Feature::LeftBrow;
        case 5:
            return feature == Feature::RightEar;
        case 6:
            return feature == Feature::LeftEar;
        case 7:
            return feature == Feature::Nose;
        default:
            return false;
    }
}

glm::dvec3 FaceMorphs::Displacement(int shape, const FeaturePiece& piece, glm::dvec3 p) {
    const Feature f = piece.feature;
    const glm::dvec3 none(0.0);
    switch (shape) {
        case Win:  // a big smile, brows up, eyes narrowed with joy
            if (f == Feature::Lips) {
                // With a half length of 0.040 a corner rises 0.024 - 0.004 = 0.020 and moves out
                // 0.006, while the middle drops 0.004.
                return BentLips(piece, p, 0.024, -0.004, 0.15);
            }
            if (IsBrow(f)) {
                return {0.0, 0.006, 0.0};
            }
            return IsEye(f) ? glm::dvec3(0.0, -0.2 * (p.y - piece.pivot.y), 0.0) : none;
        case Smile:
            return f == Feature::Lips ? BentLips(piece, p, 0.012, -0.002, 0.06) : none;
        case EyesRight:  // the character looks to its right (-x)
            return IsIris(f) ? Turned(piece, p, -GlanceDegrees) : none;
        case EyesLeft:
            return IsIris(f) ? Turned(piece, p, GlanceDegrees) : none;
        case Blink:  // eyeballs and irises squashed onto their middle line
            // Leaves 8 percent of the height. An iris has its eyeball's pivot, so both close onto
            // the same line.
            return IsEye(f) ? glm::dvec3(0.0, -0.92 * (p.y - piece.pivot.y), 0.0) : none;
        case Sad:  // mouth corners down, inner ends of the brows up
            if (f == Feature::Lips) {
                return BentLips(piece, p, -0.012, 0.002, -0.05);
            }
            if (IsBrow(f)) {
                // Gives 1 at the inner end and -1 at the outer one on both sides; the pivot's sign
                // tells which side the brow is on. For a left brow with pivot 0.056 and half
                // length 0.027, x = 0.029 gives 1 and the full rise of 0.007.
                double towardsNose =
                    -(p.x - piece.pivot.x) / piece.halfLength * (piece.pivot.x > 0.0 ? 1.0 : -1.0);
                // Points beyond the brow's ends, such as those of an outline hull, are held to the
                // range of the ends.
                return {0.0, 0.007 * std::clamp((towardsNose + 1.0) / 2.0, 0.0, 1.0), 0.0};
            }
            return none;
        default:
            return shape >= 0 && shape < 2 * PartCount ? PartShape(shape, piece, p) : none;
    }
}
