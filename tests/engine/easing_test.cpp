/*
 * Pins down the easing curves and the names that content uses for them. ease() is checked in two
 * ways: against a table of known points, and by properties that hold for all 27 pairs of curve and
 * direction. The last test maps the text names to the enum values.
 */
#include "engine/time/easing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// The expected values can be followed by hand. Quad InOut at 0.25 is 2 * 0.25^2 = 0.125. Bounce In
// mirrors Out, so at 0.5 it is 1 - 0.765625 = 0.234375, and InOut at 0.25 is half of that,
// 0.1171875.
struct Known {
    Trans trans;
    Ease ease;
    double t;
    double expected;
};

// Values worked out by hand from the classic Penner formulas (b = 0, c = 1, d = 1).
const Known KNOWN[] = {
    {Trans::Linear, Ease::In, 0.3, 0.3},
    {Trans::Quad, Ease::In, 0.5, 0.25},
    {Trans::Quad, Ease::Out, 0.5, 0.75},
    {Trans::Quad, Ease::InOut, 0.25, 0.125},
    {Trans::Quad, Ease::InOut, 0.75, 0.875},
    {Trans::Cubic, Ease::In, 0.5, 0.125},
    {Trans::Cubic, Ease::Out, 0.5, 0.875},
    {Trans::Cubic, Ease::InOut, 0.25, 0.0625},
    {Trans::Circ, Ease::In, 0.5, 1 - std::sqrt(0.75)},
    {Trans::Circ, Ease::Out, 0.5, std::sqrt(0.75)},
    {Trans::Sine, Ease::In, 0.5, 1 - std::sqrt(0.5)},
    {Trans::Sine, Ease::Out, 1.0 / 3, 0.5},
    {Trans::Sine, Ease::InOut, 0.25, (1 - std::sqrt(0.5)) / 2},
    {Trans::Expo, Ease::In, 0.0, 0.0},  // exactly 0, not 2^-10
    {Trans::Expo, Ease::In, 0.5, 0.03125},
    {Trans::Expo, Ease::Out, 0.5, 0.96875},
    {Trans::Expo, Ease::Out, 1.0, 1.0},
    {Trans::Expo, Ease::InOut, 0.25, 0.015625},
    {Trans::Back, Ease::In, 0.5, -0.0876975},
    {Trans::Back, Ease::Out, 0.5, 1.0876975},
    {Trans::Back, Ease::InOut, 0.25, -0.09968184375},
    {Trans::Elastic, Ease::In, 0.5, -0.015625},
    {Trans::Elastic, Ease::Out, 0.5, 1.015625},
    {Trans::Elastic, Ease::InOut, 0.25, 0.011969444423734},
    {Trans::Bounce, Ease::Out, 0.5, 0.765625},
    {Trans::Bounce, Ease::Out, 0.9, 0.988125},
    {Trans::Bounce, Ease::In, 0.5, 0.234375},
    {Trans::Bounce, Ease::InOut, 0.25, 0.1171875},
    {Trans::Bounce, Ease::InOut, 0.75, 0.8828125},
};

// In the same order as the names in ParsesContentNames, which pairs the two lists by index. A new
// curve has to go to the same place in both.
constexpr Trans ALL_TRANS[] = {Trans::Linear, Trans::Quad, Trans::Cubic,   Trans::Circ,  Trans::Sine,
                               Trans::Expo,   Trans::Back, Trans::Elastic, Trans::Bounce};
constexpr Ease ALL_EASES[] = {Ease::In, Ease::Out, Ease::InOut};

}  // namespace

TEST(Easing, MatchesThePennerCurvesAtKnownPoints) {
    for (const Known& k : KNOWN)
        EXPECT_NEAR(ease(k.trans, k.ease, k.t), k.expected, 1e-12)
            << "trans " << int(k.trans) << " ease " << int(k.ease) << " at " << k.t;
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (Trans trans : ALL_TRANS)
        for (Ease e : ALL_EASES) {
            SCOPED_TRACE(testing::Message() << "trans " << int(trans) << " ease " << int(e));
            // Just the ends are held to 0 and 1. In between a curve may leave that range, as Back
            // In does with -0.0877 at 0.5.
            EXPECT_NEAR(ease(trans, e, 0), 0, 1e-12);
            EXPECT_NEAR(ease(trans, e, 1), 1, 1e-12);
            // Compared exactly, since t is clamped first and both calls then work out the same
            // value.
            EXPECT_EQ(ease(trans, e, -0.5), ease(trans, e, 0));
            EXPECT_EQ(ease(trans, e, 1.5), ease(trans, e, 1));
            // InOut joins its two halves in the middle, so each curve passes through 0.5 there.
            EXPECT_NEAR(ease(trans, Ease::InOut, 0.5), 0.5, 1e-12);
        }
}

TEST(Easing, ParsesContentNames) {
    const char* names[] = {"linear", "quad", "cubic", "circ", "sine", "expo", "back", "elastic", "bounce"};
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(parse_trans(names[i]), ALL_TRANS[i]) << names[i];
    EXPECT_EQ(parse_ease("in"), Ease::In);
    EXPECT_EQ(parse_ease("out"), Ease::Out);
    EXPECT_EQ(parse_ease("in_out"), Ease::InOut);
    // Names must match exactly: a capital letter, an empty text or a missing underscore gives no
    // value, and no default curve takes its place.
    EXPECT_EQ(parse_trans("Quad"), std::nullopt);
    EXPECT_EQ(parse_trans(""), std::nullopt);
    EXPECT_EQ(parse_ease("inout"), std::nullopt);
}
