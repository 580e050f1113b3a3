#pragma once
// The waveforms every synthesised sound is built from. Noise comes from a tiny
// generator of our own (xorshift) rather than a library distribution, so a seed
// gives the same samples with any compiler and a test can hash them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Waveform { Square, Saw, Sine, Triangle, Noise };

// "square", "saw", "sine", "triangle", "noise"; nullopt for anything else.
std::optional<Waveform> waveform_from_name(std::string_view name);

// One value of a periodic waveform at `phase` in [0, 1), advancing by `step` a
// sample. `duty` is the high part of the square, which has no offset at any duty
// and band-limited edges.
float periodic_sample(Waveform wave, double phase, double duty, double step);

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [-1, 1).
    float next();

private:
    uint32_t state_;
};

// A phase accumulator over one waveform. Noise holds a fresh set of random values
// per period, so its colour follows the frequency as the other waveforms' pitch does.
class Oscillator {
public:
    Oscillator(Waveform wave, uint32_t seed);

    // Advances by `cycles` (frequency / sample rate) and returns the next sample.
    float next(double cycles, double duty = 0.5);
    void restart() { phase_ = 0.0; }

private:
    static constexpr size_t NOISE_VALUES = 32;
    void refill_noise();

    Waveform wave_;
    double phase_ = 0.0;
    NoiseSource noise_;
    std::array<float, NOISE_VALUES> noise_values_{};
};

}  // namespace engine
