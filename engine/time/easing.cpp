/*
 * Maps linear progress to eased progress. The basic form is the ease-in curve of a shape; ease-out
 * is that curve turned round, and ease-in-out joins two half-size copies unless the shape has its
 * own formula. Progress is clamped before it reaches a curve, and the curves rely on that range.
 * The parsers turn content names into the enums by exact match.
 */
#include "engine/time/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {

// With this value the back curve dips to about -0.1, near t = 0.42, before it rises to 1.
constexpr double BACK_OVERSHOOT = 1.70158;
// Back in-out scales the overshoot so each half overshoots as much as a full curve.
constexpr double BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double ELASTIC_IN_OUT_PERIOD = 0.3 * 1.5;

double bounce_out(double t) {
    // k is d squared, so the first arc reaches exactly 1 at t = 1/d. The offsets of the later arcs
    // make them meet at 1 too: the second ends half of 1/d from its centre, which gives 0.25 +
    // 0.75.
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

// The in curve of each shape; out and in-out are built from it except where the
// classic formulas differ (expo, back and elastic in-out keep their own constants).
double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Quad:
            return t * t;
        case Trans::Cubic:
            return t * t * t;
        case Trans::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Trans::Sine:
            return 1 - std::cos(t * PI / 2);
        case Trans::Expo:
            // The power alone would give 2^-10, about 0.001, at the start, so 0 is returned
            // explicitly.
            return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
        case Trans::Back:
            return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
        case Trans::Elastic: {
            if (t == 0 || t == 1) return t;
            // The quarter-period shift puts the sine at -1 when u is 0, so the negated product
            // arrives at 1.
            constexpr double s = ELASTIC_PERIOD / 4;
            double u = t - 1;
            return -std::pow(2, 10 * u) * std::sin((u - s) * 2 * PI / ELASTIC_PERIOD);
        }
        case Trans::Bounce:
            return 1 - bounce_out(1 - t);
    }
    return t;
}

double ease_in_out(Trans trans, double t) {
    switch (trans) {
        case Trans::Back: {
            constexpr double s = BACK_IN_OUT_OVERSHOOT;
            double u = t * 2;
            if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
            u -= 2;
            // The halves meet at t = 0.5, where u is -1 and the result is 0.5 * (-1 + 2) = 0.5.
            return 0.5 * (u * u * ((s + 1) * u + s) + 2);
        }
        case Trans::Elastic: {
            if (t == 0 || t == 1) return t;
            constexpr double p = ELASTIC_IN_OUT_PERIOD, s = p / 4;
            double u = t * 2 - 1;
            double wave = std::sin((u - s) * 2 * PI / p);
            // The wave grows until the middle and fades after it; at u = 0 it is -1, so both
            // branches give 0.5 there.
            if (u < 0) return -0.5 * std::pow(2, 10 * u) * wave;
            return 0.5 * std::pow(2, -10 * u) * wave + 1;
        }
        default:
            // Every other shape is symmetric: the in curve on the first half, mirrored on the second.
            if (t < 0.5) return 0.5 * ease_in(trans, t * 2);
            // For Quad at t = 0.75 the in curve is taken at 0.5, giving 1 - 0.5 * 0.25 = 0.875.
            return 1 - 0.5 * ease_in(trans, 2 - t * 2);
    }
}

}  // namespace

double ease(Trans trans, Ease ease, double t) {
    // Out of range, Circ would take the root of a negative number.
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::In:
            return ease_in(trans, t);
        case Ease::Out:
            // The in curve rotated half a turn: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1 - ease_in(trans, 1 - t);
        case Ease::InOut:
            return ease_in_out(trans, t);
    }
    return t;
}

std::optional<Trans> parse_trans(std::string_view name) {
    static constexpr std::pair<std::string_view, Trans> names[] = {
        {"linear", Trans::Linear}, {"quad", Trans::Quad},       {"cubic", Trans::Cubic},
        {"circ", Trans::Circ},     {"sine", Trans::Sine},       {"expo", Trans::Expo},
        {"back", Trans::Back},     {"elastic", Trans::Elastic}, {"bounce", Trans::Bounce},
    };
    for (auto& [n, t] : names)
        if (n == name) return t;
    return std::nullopt;
}

std::optional<Ease> parse_ease(std::string_view name) {
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "in_out") return Ease::InOut;
    return std::nullopt;
}

}  // namespace engine
