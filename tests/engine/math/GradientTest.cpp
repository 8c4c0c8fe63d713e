/*
 * Checks how a gradient turns a position into a colour. Colour keys and alpha keys are separate
 * lists, looked up independently and joined in the result. Blend mode interpolates between
 * neighbouring keys, while Fixed mode takes the value of the next key at or after the position.
 * The remaining tests cover sorting, defaults for an absent list, and SetKeys, which either
 * replaces both lists or throws and changes nothing.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

// Red at 0.2 and blue at 0.6 (given out of order); alpha 1 at 0 and 0.5 at 1.
Gradient RedToBlue(GradientMode mode) {
    // A colour key is colour then time, and an alpha key is alpha then time.
    return Gradient({{Color::Blue(), 0.6f}, {Color::Red(), 0.2f}}, {{1.f, 0.f}, {0.5f, 1.f}}, mode);
}

struct EvaluateCase {
    GradientMode mode;
    float t;
    Color expected;
};

TEST(Gradient, EvaluatesBlendAndFixedModes) {
    // In Blend mode, 0.4 lies halfway from 0.2 to 0.6, giving half red and half blue, while alpha
    // is 1 - 0.5 * 0.4 = 0.8. In Fixed mode, 0.2 still hits the red key but its alpha comes from
    // the key at 1, and 0.21 already moves on to blue. Beyond the last key, that key's value
    // holds.
    const EvaluateCase cases[] = {
        {GradientMode::Blend, -1.f, {1.f, 0.f, 0.f, 1.f}},
        {GradientMode::Blend, 0.f, {1.f, 0.f, 0.f, 1.f}},
        {GradientMode::Blend, 0.2f, {1.f, 0.f, 0.f, 0.9f}},
        {GradientMode::Blend, 0.4f, {0.5f, 0.f, 0.5f, 0.8f}},
        {GradientMode::Blend, 0.5f, {0.25f, 0.f, 0.75f, 0.75f}},
        {GradientMode::Blend, 0.6f, {0.f, 0.f, 1.f, 0.7f}},
        {GradientMode::Blend, 1.f, {0.f, 0.f, 1.f, 0.5f}},
        {GradientMode::Blend, 2.f, {0.f, 0.f, 1.f, 0.5f}},
        {GradientMode::Fixed, 0.f, {1.f, 0.f, 0.f, 1.f}},
        {GradientMode::Fixed, 0.2f, {1.f, 0.f, 0.f, 0.5f}},
        {GradientMode::Fixed, 0.21f, {0.f, 0.f, 1.f, 0.5f}},
        {GradientMode::Fixed, 0.6f, {0.f, 0.f, 1.f, 0.5f}},
        {GradientMode::Fixed, 2.f, {0.f, 0.f, 1.f, 0.5f}},
    };
    for (const EvaluateCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.t));
        const Color actual = RedToBlue(c.mode).Evaluate(c.t);
        EXPECT_NEAR(actual.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, c.expected.a, 1e-5f);
    }
}

TEST(Gradient, KeysAreSortedAndMissingKindsDefault) {
    const Gradient gradient = RedToBlue(GradientMode::Blend);
    EXPECT_EQ(gradient.ColorKeys().front().color, Color::Red());
    EXPECT_FLOAT_EQ(gradient.ColorKeys().back().time, 0.6f);

    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    // The colour keys' own alpha does not count; without alpha keys the result is opaque.
    const Gradient colourOnly({{Color::Clear(), 0.f}}, {});
    EXPECT_EQ(colourOnly.Evaluate(0.5f), Color::Black());
    const Gradient alphaOnly({}, {{0.25f, 0.f}});
    EXPECT_EQ(alphaOnly.Evaluate(0.5f), (Color{1.f, 1.f, 1.f, 0.25f}));
}

TEST(Gradient, RejectsBadKeysAndKeepsTheOldOnes) {
    Gradient gradient = RedToBlue(GradientMode::Blend);
    // Nine keys are one more than the limit of eight for either kind.
    const std::vector<GradientColorKey> nineColours(9, GradientColorKey{Color::Green(), 0.5f});
    const std::vector<GradientAlphaKey> nineAlphas(9, GradientAlphaKey{1.f, 0.5f});

    const auto expectError = [&](const std::vector<GradientColorKey>& colours,
                                 const std::vector<GradientAlphaKey>& alphas,
                                 const std::string& fragment) {
        try {
            gradient.SetKeys(colours, alphas);
            ADD_FAILURE() << "no error for " << fragment;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
        // After a refused SetKeys the gradient must still give its old result, opaque red at 0,
        // and hold its two colour keys.
        EXPECT_EQ(gradient.Evaluate(0.f), Color::Red());
        EXPECT_EQ(gradient.ColorKeys().size(), 2u);
    };
    expectError(nineColours, {}, "9 colour keys");
    expectError({}, nineAlphas, "9 alpha keys");
    expectError({{Color::Green(), 1.5f}}, {}, "time 1.5");
    // The index in the message counts from zero, so the second key is key 1.
    expectError({}, {{1.f, 0.f}, {1.f, -0.25f}}, "alpha key 1 has time -0.25");

    // Exactly eight keys of each kind are accepted, even though they share the time 0.5; unlike
    // curve keys, gradient keys may coincide.
    gradient.SetKeys(std::vector<GradientColorKey>(8, GradientColorKey{Color::Green(), 0.5f}),
                     std::vector<GradientAlphaKey>(8, GradientAlphaKey{1.f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(0.9f), Color::Green());
}

}  // namespace
}  // namespace engine
