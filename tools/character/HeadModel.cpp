/*
 * Builds the pieces of a character's head: a skull, features placed by asking HeadShape for points
 * of the skin, and a second list in which the eyeballs' buried vertices are raised to the skin.
 * The constructor fills both lists in the order of the Feature enum, because Piece and ShownPiece
 * use the enum value as an index. All placing happens on the unstretched head that HeadShape
 * describes; the look's headScale is applied once at the end, to both lists alike.
 */
#include "tools/character/HeadModel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/character/HeadShape.h"
#include "tools/character/SurfaceShapes.h"

namespace {

constexpr double EyeY = 0.022;
constexpr double EyeSunk = 0.010;              // how deep the eyeball's centre lies under the skin
constexpr double IrisRadius = 0.0135 / 0.028;  // of the eye's radius

FeaturePiece MakePiece(Feature feature, Surface surface, glm::dvec3 pivot,
                       double halfLength = 0.0) {
    return {feature, std::move(surface), pivot, halfLength, std::nullopt};
}

// Expects a surface built around the origin. The point it is moved to also becomes its pivot, so
// later scaling and turning happen about the feature's own middle.
FeaturePiece Moved(Feature feature, Surface surface, glm::dvec3 centre) {
    surface.Transform(glm::translate(glm::dmat4(1.0), centre));
    return MakePiece(feature, std::move(surface), centre);
}

// `side` is 1 or -1 and mirrors the eye across x = 0. The centre is sunk straight back along z,
// not along the skin's normal, so both eyes keep their exact x and y.
glm::dvec3 EyeCentre(const CharacterLook& look, double side) {
    glm::dvec3 skin = HeadShape::FrontPoint(side * look.eyeSpacing, EyeY);
    return {skin.x, skin.y, skin.z - EyeSunk};
}

// A bean lying on the skin along x: centreline at (centreX + s halfLength, y(s)) for s in
// -1..1, `lift` off the skin, its cross-section `upRadius` by `outRadius` times
// (1 - s^2)^taper.
struct Bean {
    double centreX;
    double centreY;
    double halfLength;
    double curve;  // y(s) = centreY + curve s^2
    double lift;
    double upRadius;
    double outRadius;
    double taper;
};

glm::dvec3 OnSkin(double x, double y, double lift) {
    glm::dvec3 skin = HeadShape::FrontPoint(x, y);
    return skin + HeadShape::NormalAt(skin) * lift;
}

FeaturePiece BeanPiece(Feature feature, const Bean& bean) {
    constexpr int Sections = 18;
    auto centreline = [&](double s) {
        return OnSkin(bean.centreX + s * bean.halfLength, bean.centreY + bean.curve * s * s,
                      bean.lift);
    };
    std::vector<TubeSection> sections;
    for (int j = 1; j <= Sections; ++j) {
        // The rings stay strictly between the ends, from s = -17/19 to 17/19. At -1 and 1 the
        // profile is 0 and a ring would collapse to a point, so Tube gets the two ends as single
        // tip vertices instead.
        double s = -1.0 + 2.0 * j / (Sections + 1);
        glm::dvec3 centre = centreline(s);
        // The centreline follows the skin, so its direction is measured between two points close
        // on either side of s.
        glm::dvec3 tangent = glm::normalize(centreline(s + 1e-4) - centreline(s - 1e-4));
        glm::dvec3 out = HeadShape::NormalAt(HeadShape::FrontPoint(centre.x, centre.y));
        // Takes out the part of the normal that runs along the bean, so each ring stands square to
        // the centreline even where the skin slopes.
        out = glm::normalize(out - tangent * glm::dot(out, tangent));
        // 1 in the middle, falling towards the tips. A small taper keeps the ends blunt: with 0.35
        // the outermost ring still has about 0.57 of the full radius.
        double profile = std::pow(1.0 - s * s, bean.taper);
        sections.push_back({centre, out, glm::cross(out, tangent), bean.outRadius * profile,
                            bean.upRadius * profile});
    }
    Surface surface = Tube(sections, 12, centreline(-1.0), centreline(1.0));
    glm::dvec3 low = surface.positions.front();
    glm::dvec3 high = low;
    for (const glm::dvec3& p : surface.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Scaled about the middle of its bounds, so a curved bean grows evenly both ways.
    return MakePiece(feature, std::move(surface), (low + high) / 2.0, bean.halfLength);
}

FeaturePiece Eye(const CharacterLook& look, Feature feature, double side) {
    return Moved(feature, Ellipsoid(glm::dvec3(look.eyeRadius), 14, 20), EyeCentre(look, side));
}

FeaturePiece Iris(const CharacterLook& look, Feature feature, double side) {
    glm::dvec3 eye = EyeCentre(look, side);
    double radius = IrisRadius * look.eyeRadius;
    Surface iris = Ellipsoid({radius, radius, 0.0055}, 8, 18);
    // The iris is a flat lens near the front of the eyeball. For an eye radius of 0.028 its centre
    // lies 0.0241 ahead and its front reaches 0.0296, so it stands just proud of the ball.
    iris.Transform(
        glm::translate(glm::dmat4(1.0), eye + glm::dvec3(0.0, 0.0, 0.86 * look.eyeRadius)));
    return MakePiece(feature, std::move(iris), eye);  // turns and scales with its eyeball
}

FeaturePiece Ear(Feature feature, double side) {
    constexpr double y = 0.005;
    constexpr double z = -0.012;
    // Only the x of this skin point is used: how wide the head is at the ear's depth. Dividing z
    // by HalfWidth aims the ray roughly at that depth.
    double skinX = HeadShape::RadialPoint({side, 0.0, z / HeadShape::HalfWidth}).x;
    glm::dvec3 centre(skinX + side * 0.005, y, z);
    Surface ear = Ellipsoid({0.013, 0.036, 0.025}, 12, 16);
    // Turned so that its broad side looks a little forwards.
    ear.Transform(
        glm::translate(glm::dmat4(1.0), centre) *
        glm::rotate(glm::dmat4(1.0), -side * 28.0 * std::numbers::pi / 180.0, {0.0, 1.0, 0.0}));
    return MakePiece(feature, std::move(ear), centre);
}

// A cap of hair over the crown and the back of the head, its rim tucked under the skin.
FeaturePiece Hair(const CharacterLook& look) {
    constexpr int Rings = 12;
    constexpr int Segments = 40;
    const double reach = look.hairReachDegrees * std::numbers::pi / 180.0;
    const glm::dvec3 axis = glm::normalize(glm::dvec3(0.0, 1.0, -look.hairTilt));
    const glm::dvec3 across(1.0, 0.0, 0.0);
    // The axis has no x part, so it is at right angles to `across`, and this completes a unit
    // frame for the rings around the crown.
    const glm::dvec3 along = glm::cross(axis, across);
    std::vector<std::vector<glm::dvec3>> rings;
    for (int i = 1; i <= Rings; ++i) {
        // Ring 0 would be the crown itself, which JoinRings gets as a single tip. With a reach of
        // 68 degrees the rings lie about 5.7 degrees apart.
        double angle = reach * i / Rings;
        double scale = i == Rings ? 0.99 : look.hairVolume;
        std::vector<glm::dvec3>& ring = rings.emplace_back();
        for (int k = 0; k < Segments; ++k) {
            double a = 2.0 * std::numbers::pi * k / Segments;
            glm::dvec3 direction = std::cos(angle) * axis +
                                   std::sin(angle) * (std::cos(a) * across + std::sin(a) * along);
            ring.push_back(HeadShape::RadialPoint(direction, scale));
        }
    }
    Surface hair = JoinRings(rings, HeadShape::RadialPoint(axis, look.hairVolume), std::nullopt);
    // The rim is open, so JoinRings leaves the facing to its caller. The head's centre serves as
    // the point the cap curves around.
    hair.OrientAwayFrom(glm::dvec3(0.0));
    return MakePiece(Feature::Hair, std::move(hair), glm::dvec3(0.0));
}

// The piece with its vertices under the skin moved out onto it. They keep their normals, which
// point outwards from the piece where it meets the skin.
FeaturePiece ShownAbove(FeaturePiece piece) {
    // Must be copied before the loop below moves any vertex, since the normals are to come from
    // the unmoved shape.
    piece.normalsOf = piece.surface;
    for (glm::dvec3& p : piece.surface.positions) {
        glm::dvec3 skin = HeadShape::RadialPoint(p);
        // Both lengths are measured along the same ray from the head's centre, so a buried vertex
        // moves straight outwards and one already outside stays put.
        if (glm::length(p) < glm::length(skin)) {
            p = skin;
        }
    }
    return piece;
}

}  // namespace

HeadModel::HeadModel(const CharacterLook& look) {
    constexpr double Left = 1.0;
    constexpr double Right = -1.0;
    pieces_.push_back(MakePiece(Feature::Head, HeadShape::Build(28, 40), glm::dvec3(0.0)));
    pieces_.push_back(Hair(look));
    glm::dvec3 noseCentre = HeadShape::FrontPoint(0.0, -0.022) + glm::dvec3(0.0, 0.0, 0.004);
    pieces_.push_back(Moved(Feature::Nose,
                            Ellipsoid(look.noseScale * glm::dvec3(0.021, 0.018, 0.019), 12, 16),
                            noseCentre));
    // The positive curve lifts the corners of the mouth: y is -0.080 in the middle and -0.074 at
    // the ends.
    pieces_.push_back(BeanPiece(
        Feature::Lips, {0.0, -0.080, look.lipsHalfLength, 0.006, 0.003, 0.0105, 0.0075, 0.35}));
    pieces_.push_back(Ear(Feature::LeftEar, Left));
    pieces_.push_back(Ear(Feature::RightEar, Right));
    pieces_.push_back(Eye(look, Feature::LeftEye, Left));
    pieces_.push_back(Eye(look, Feature::RightEye, Right));
    pieces_.push_back(Iris(look, Feature::LeftIris, Left));
    pieces_.push_back(Iris(look, Feature::RightIris, Right));
    // Left comes first, as in the enum. The brows' negative curve drops their ends from 0.078 to
    // 0.071, giving an arch.
    for (double side : {Left, Right}) {
        Feature brow = side == Left ? Feature::LeftBrow : Feature::RightBrow;
        double x = side * (look.eyeSpacing + 0.001);
        pieces_.push_back(BeanPiece(
            brow, {x, 0.078, look.browHalfLength, -0.007, 0.003, look.browThickness, 0.0035, 0.4}));
    }
    for (const FeaturePiece& piece : pieces_) {
        const bool eye = piece.feature == Feature::LeftEye || piece.feature == Feature::RightEye;
        shownPieces_.push_back(eye ? ShownAbove(piece) : piece);
    }
    // Has to come last: the HeadShape queries used above know only the unstretched head.
    Proportion(look.headScale);
}

// The head and its features stretched together, so they keep their places on its surface.
void HeadModel::Proportion(glm::dvec3 scale) {
    for (std::vector<FeaturePiece>* pieces : {&pieces_, &shownPieces_}) {
        for (FeaturePiece& piece : *pieces) {
            piece.surface.Transform(glm::scale(glm::dmat4(1.0), scale));
            if (piece.normalsOf) {
                // This is a surface and not a list of normals, so it needs the same stretch for
                // its normals to fit the stretched piece.
                piece.normalsOf->Transform(glm::scale(glm::dmat4(1.0), scale));
            }
            piece.pivot *= scale;
            piece.halfLength *= scale.x;
        }
    }
}

const FeaturePiece& HeadModel::Piece(Feature feature) const {
    return pieces_[static_cast<size_t>(feature)];
}

const FeaturePiece& HeadModel::ShownPiece(Feature feature) const {
    return shownPieces_[static_cast<size_t>(feature)];
}
