#pragma once
// A small generator for game effects (blips, clicks, beams, chimes, hits): one
// oscillator through an envelope, with pitch motion, filters and a flanger, all
// driven by a dozen numbers. The sound lasts exactly attack + sustain + decay.

#include <cstdint>
#include <vector>

#include "engine/audio/oscillator.h"

namespace engine {

struct EffectRecipe {
    Waveform wave = Waveform::Square;
    // Envelope, seconds; punch (0..1) lifts the start of the sustain and fades out over it.
    double attack = 0.0, sustain = 0.1, punch = 0.0, decay = 0.2;
    // Pitch: start in Hz, never below the floor; slide in octaves per second, and its change per second.
    double frequency = 440.0, min_frequency = 20.0, slide = 0.0, delta_slide = 0.0;
    // Vibrato: depth as a fraction of the frequency, speed in Hz.
    double vibrato_depth = 0.0, vibrato_speed = 0.0;
    // One jump of the frequency by `arpeggio` (a ratio) `arpeggio_time` seconds in; 1 = none.
    double arpeggio = 1.0, arpeggio_time = 0.0;
    // Square duty cycle (0..1) and its change per second.
    double duty = 0.5, duty_sweep = 0.0;
    // Filters: cutoffs in Hz (0 = off), sweeps in octaves per second, resonance 0..1.
    double lowpass_cutoff = 0.0, lowpass_sweep = 0.0, lowpass_resonance = 0.0;
    double highpass_cutoff = 0.0, highpass_sweep = 0.0;
    // Flanger: delay in seconds and its change per second (both 0 = off).
    double flanger_offset = 0.0, flanger_sweep = 0.0;
    // Restarts pitch, arpeggio and duty every `repeat` seconds (0 = never).
    double repeat = 0.0;
    // Peak level before the envelope, 0..1.
    double volume = 0.5;
    uint32_t seed = 1;

    double length_seconds() const { return attack + sustain + decay; }
};

// Several effects mixed into one sound, each starting `delay` seconds in: a chord of
// chimes, a crack then a crunch. Lasts until the last layer ends.
struct LayeredEffect {
    struct Layer {
        double delay = 0.0;
        EffectRecipe effect;
    };
    std::vector<Layer> layers;

    double length_seconds() const;
};

// Mono samples at `rate`; never beyond ±1 (a recipe that filters itself louder is scaled down).
std::vector<float> synthesize_effect(const EffectRecipe& recipe, int rate);
std::vector<float> synthesize_layers(const LayeredEffect& recipe, int rate);

// Scales `samples` down so that no value exceeds full scale; quiet sounds are left alone.
void limit_to_full_scale(std::vector<float>& samples);

}  // namespace engine
