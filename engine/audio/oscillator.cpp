/*
 * Produces waveform samples from a phase counted in cycles. Oscillator::next moves its phase on
 * and passes it to periodic_sample, which keeps no state and also serves callers with a phase of
 * their own. Noise reads a small table instead, refilled when a new period begins.
 */
#include "engine/audio/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::optional<Waveform> waveform_from_name(std::string_view name) {
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "sine") return Waveform::Sine;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

namespace {

// What a jump of 2 at phase 0 needs added, two samples wide, so that it carries
// (nearly) no partials above half the sample rate: PolyBLEP.
double step_correction(double phase, double step) {
    if (phase < step) {
        // Just after the jump: with step 0.1 and phase 0.05, t is 0.5 and the result -0.25, which
        // pulls a high of 1 down to 0.75.
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// High until `duty`, low after, centred on zero whatever the duty.
double pulse(double phase, double duty, double step) {
    duty = std::clamp(duty, 0.0, 1.0);
    // At most half a cycle, so the spans before and after an edge cannot overlap.
    step = std::clamp(step, 1e-9, 0.5);
    double v = phase < duty ? 1.0 : -1.0;
    v += step_correction(phase, step);
    double since_fall = phase - duty;
    // The fall is the same jump with its sign turned; the phase is shifted to put that edge at 0
    // and wrapped back into range.
    v -= step_correction(since_fall < 0.0 ? since_fall + 1.0 : since_fall, step);
    // Takes away the mean. At duty 0.25 it is -0.5, so the levels become 1.5 and -0.5: a narrow
    // pulse goes beyond 1.
    return v - (2.0 * duty - 1.0);
}

}  // namespace

float periodic_sample(Waveform wave, double phase, double duty, double step) {
    switch (wave) {
        case Waveform::Square:
            return float(pulse(phase, duty, step));
        case Waveform::Saw:
            return float(2.0 * phase - 1.0);
        case Waveform::Sine:
            return float(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Triangle:
            return float(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

float NoiseSource::next() {
    // A state of zero would stay zero through these shifts, hence the constructor's replacement
    // for seed 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(double(state_) / 2147483648.0 - 1.0);
}

Oscillator::Oscillator(Waveform wave, uint32_t seed) : wave_(wave), noise_(seed) {
    // Filled now, because next() refills only when a period ends.
    if (wave_ == Waveform::Noise) refill_noise();
}

void Oscillator::refill_noise() {
    for (float& v : noise_values_) v = noise_.next();
}

float Oscillator::next(double cycles, double duty) {
    phase_ += cycles;
    if (phase_ >= 1.0) {
        // floor() rather than 1, as `cycles` may be more than a whole period.
        phase_ -= std::floor(phase_);
        if (wave_ == Waveform::Noise) refill_noise();
    }
    // Each value lasts 1/32 of a period: phase 0.5 reads value 16.
    if (wave_ == Waveform::Noise) return noise_values_[std::min(NOISE_VALUES - 1, size_t(phase_ * NOISE_VALUES))];
    return periodic_sample(wave_, phase_, duty, cycles);
}

}  // namespace engine
