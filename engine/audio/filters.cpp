/*
 * Runs samples one at a time through two recursive filters: set() turns a cutoff into
 * coefficients, and process() advances the state kept between calls. New coefficients leave that
 * state alone, so a cutoff can move mid-sound without restarting the filter.
 */
#include "engine/audio/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Keeps the tan() in ResonantLowPass::set below its pole at half the rate: at 48000 Hz the ceiling
// is 21600 Hz.
double clamp_cutoff(double hz, int rate) { return std::clamp(hz, 10.0, 0.45 * rate); }
}  // namespace

void ResonantLowPass::set(double cutoff_hz, double resonance, int rate) {
    double g = std::tan(std::numbers::pi * clamp_cutoff(cutoff_hz, rate) / rate);
    double k = 2.0 - 1.96 * std::clamp(resonance, 0.0, 1.0);  // damping: 2 is flat, near 0 rings
    a1_ = 1.0 / (1.0 + g * (g + k));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float ResonantLowPass::process(float x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return float(v2);
}

void OnePoleHighPass::set(double cutoff_hz, int rate) {
    double rc = 1.0 / (2.0 * std::numbers::pi * clamp_cutoff(cutoff_hz, rate));
    double dt = 1.0 / rate;
    a_ = rc / (rc + dt);
}

float OnePoleHighPass::process(float x) {
    previous_out_ = a_ * (previous_out_ + x - previous_in_);
    previous_in_ = x;
    return float(previous_out_);
}

}  // namespace engine
