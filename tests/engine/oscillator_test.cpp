#include "engine/audio/oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {

constexpr int RATE = 44100;

std::vector<float> square(double hz, double duty, size_t frames) {
    Oscillator osc(Waveform::Square, 1);
    std::vector<float> out(frames);
    for (float& s : out) s = osc.next(hz / RATE, duty);
    return out;
}

// The amplitude of the component at `hz`, Hann-windowed.
double amplitude_at(const std::vector<float>& s, double hz) {
    double re = 0, im = 0;
    const double n = double(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / n);
        const double angle = 2 * std::numbers::pi * hz * double(i) / RATE;
        re += s[i] * window * std::cos(angle);
        im -= s[i] * window * std::sin(angle);
    }
    return std::hypot(re, im);
}

// The strongest component that is no harmonic of `hz`, in dB under the fundamental,
// up to 15 kHz where hearing is keen (right under half the rate no simple scheme
// does well, and little is heard).
double worst_alias_db(const std::vector<float>& s, double hz) {
    double worst = 0;
    for (double f = 50; f < 15000; f += 10) {
        const double harmonic = std::round(f / hz) * hz;
        if (std::abs(f - harmonic) < 40) continue;
        worst = std::max(worst, amplitude_at(s, f));
    }
    return 20 * std::log10(worst / amplitude_at(s, hz));
}

}  // namespace

TEST(Oscillator, SquaresOfAnyDutyAreCentredAndBandLimited) {
    for (double duty : {0.5, 0.25, 0.1}) {
        SCOPED_TRACE(duty);
        // A tenth of a second of a high tone: 320 whole periods.
        const std::vector<float> s = square(3200, duty, RATE / 10);
        double sum = 0;
        for (float x : s) sum += x;
        EXPECT_NEAR(sum / double(s.size()), 0.0, 0.002);
        EXPECT_LT(worst_alias_db(s, 3200), -30.0);  // plain ±1 edges: -13 to -21 dB
    }
}
