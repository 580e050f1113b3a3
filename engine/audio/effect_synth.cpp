/*
 * Renders effect recipes to mono samples, one at a time. Each sample takes its frequency from the
 * slide, arpeggio and vibrato, then passes from the oscillator through the optional low-pass,
 * high-pass and flanger to the envelope. Two clocks run side by side: `t` counts from the start of
 * the sound, while PitchState starts over at every repeat. Layers are rendered separately and
 * summed, and each result is scaled down if it exceeds full scale.
 */
#include "engine/audio/effect_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/filters.h"

namespace engine {

namespace {

// Volume at `t` seconds: linear attack, punched sustain, linear decay to zero.
double envelope(const EffectRecipe& r, double t) {
    // The strict comparisons keep a zero attack or sustain from ever being divided by.
    if (t < r.attack) return t / r.attack;
    t -= r.attack;
    // Punch is extra volume that fades over the sustain: 0.5 starts it at 1.5 and brings it to 1.0
    // as the decay begins.
    if (t < r.sustain) return 1.0 + r.punch * (1.0 - t / r.sustain);
    t -= r.sustain;
    return r.decay > 0.0 ? std::max(0.0, 1.0 - t / r.decay) : 0.0;
}

// The parts of the sound that `repeat` starts over.
struct PitchState {
    double octaves = 0.0, slide = 0.0, since_start = 0.0;
    void restart(const EffectRecipe& r) {
        octaves = 0.0;
        slide = r.slide;
        since_start = 0.0;
    }
};

// A delay line read at a moving offset, mixed half and half with the input.
class Flanger {
public:
    // Holds a twentieth of a second plus two slots. At 48000 Hz that is 2402, so the delay is
    // clamped to 2400 and the neighbour read for interpolation, 2401, is still inside.
    explicit Flanger(int rate) : buffer_(size_t(rate / 20) + 2, 0.0f) {}
    float process(float x, double delay_samples) {
        buffer_[write_] = x;
        double d = std::clamp(delay_samples, 0.0, double(buffer_.size() - 2));
        size_t back = size_t(d);
        double frac = d - double(back);
        float a = at(back), b = at(back + 1);
        // Advances only after both reads, so that a delay of 0 finds the sample just written.
        write_ = (write_ + 1) % buffer_.size();
        return 0.5f * (x + float(a + (b - a) * frac));
    }

private:
    float at(size_t back) const { return buffer_[(write_ + buffer_.size() - back) % buffer_.size()]; }
    std::vector<float> buffer_;
    size_t write_ = 0;
};

}  // namespace

// Scales the whole sound by one factor, which keeps its shape where clipping would not: with a
// peak of 1.6, a sample of 0.8 becomes 0.5. Quieter sounds are left alone, not raised.
void limit_to_full_scale(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak <= 1.0f) return;
    for (float& s : samples) s /= peak;
}

std::vector<float> synthesize_effect(const EffectRecipe& r, int rate) {
    const size_t frames = size_t(std::lround(std::max(0.0, r.length_seconds()) * rate));
    std::vector<float> out(frames);
    const double dt = 1.0 / rate;
    Oscillator osc(r.wave, r.seed);
    ResonantLowPass lowpass;
    OnePoleHighPass highpass;
    Flanger flanger(rate);
    const bool use_lowpass = r.lowpass_cutoff > 0.0, use_highpass = r.highpass_cutoff > 0.0;
    const bool use_flanger = r.flanger_offset > 0.0 || r.flanger_sweep != 0.0;
    PitchState pitch;
    pitch.restart(r);

    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) * dt;
        // Restarts the slide, arpeggio and duty sweep only; envelope, vibrato, filter sweeps and
        // flanger follow `t` and run on.
        if (r.repeat > 0.0 && pitch.since_start >= r.repeat) pitch.restart(r);

        // Frequency: slide (with its own slide), one arpeggio jump, vibrato; kept audible and below Nyquist.
        double hz = r.frequency * std::exp2(pitch.octaves);
        if (r.arpeggio != 1.0 && r.arpeggio_time > 0.0 && pitch.since_start >= r.arpeggio_time) hz *= r.arpeggio;
        if (r.vibrato_depth > 0.0) hz *= 1.0 + r.vibrato_depth * std::sin(2.0 * std::numbers::pi * r.vibrato_speed * t);
        hz = std::clamp(hz, std::max(1.0, r.min_frequency), 0.45 * rate);
        const double duty = std::clamp(r.duty + r.duty_sweep * pitch.since_start, 0.05, 0.95);

        // hz * dt is the part of a cycle that one sample covers, 0.01 for 480 Hz at 48000.
        float s = osc.next(hz * dt, duty);
        if (use_lowpass) {
            lowpass.set(r.lowpass_cutoff * std::exp2(r.lowpass_sweep * t), r.lowpass_resonance, rate);
            s = lowpass.process(s);
        }
        if (use_highpass) {
            highpass.set(r.highpass_cutoff * std::exp2(r.highpass_sweep * t), rate);
            s = highpass.process(s);
        }
        if (use_flanger) s = flanger.process(s, (r.flanger_offset + r.flanger_sweep * t) * rate);
        out[i] = float(s * r.volume * envelope(r, t));

        // Updated after the sample is made, so the first one sounds at the recipe's own frequency.
        // The slide is in octaves per second: 2 held for half a second takes 440 Hz to 880 Hz.
        pitch.octaves += pitch.slide * dt;
        pitch.slide += r.delta_slide * dt;
        pitch.since_start += dt;
    }
    limit_to_full_scale(out);
    return out;
}

// Layers overlap, so the latest end counts and not the sum: one second from 0 and one second from
// 0.5 last 1.5 s.
double LayeredEffect::length_seconds() const {
    double end = 0.0;
    for (const Layer& layer : layers) end = std::max(end, layer.delay + layer.effect.length_seconds());
    return end;
}

std::vector<float> synthesize_layers(const LayeredEffect& recipe, int rate) {
    std::vector<float> out;
    for (const LayeredEffect::Layer& layer : recipe.layers) {
        const std::vector<float> part = synthesize_effect(layer.effect, rate);
        const size_t start = size_t(std::lround(layer.delay * rate));
        // Only ever grows the buffer; a layer that ends earlier must not cut off one already mixed
        // in. Gaps between layers stay silent.
        if (out.size() < start + part.size()) out.resize(start + part.size(), 0.0f);
        for (size_t i = 0; i < part.size(); ++i) out[start + i] += part[i];
    }
    // Each layer is already within full scale, but their sum may not be.
    limit_to_full_scale(out);
    return out;
}

}  // namespace engine
