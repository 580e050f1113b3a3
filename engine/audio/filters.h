#pragma once
// The two filters of the effect generator: a resonant low-pass (a state-variable
// filter in its trapezoidal form, stable at any cutoff below Nyquist) and a
// one-pole high-pass. Cutoffs can move every sample.

namespace engine {

class ResonantLowPass {
public:
    // `resonance` 0 (none) .. 1 (close to self-oscillation).
    void set(double cutoff_hz, double resonance, int rate);
    float process(float x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

class OnePoleHighPass {
public:
    void set(double cutoff_hz, int rate);
    float process(float x);

private:
    double a_ = 1, previous_in_ = 0, previous_out_ = 0;
};

}  // namespace engine
