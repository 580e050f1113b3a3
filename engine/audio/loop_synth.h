#pragma once
// A pattern synthesiser for music loops and ambient hums. Voices play one note
// per step at a tempo; drones are steady partials. The result loops without a
// seam: note tails that run past the end wrap round to the start, and every drone
// partial (and its wobble) is tuned to complete whole cycles in the loop.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/oscillator.h"

namespace engine {

struct LoopVoice {
    static constexpr int REST = -1;  // a step without a note; ends a held one
    static constexpr int HOLD = -2;  // a step that holds the previous note
    Waveform wave = Waveform::Square;
    double volume = 0.3, duty = 0.5;
    // A gentle low-pass on every note, Hz (0 = off): softens noise hits and bright waves.
    double lowpass_cutoff = 0.0;
    // Per note, seconds (sustain is a level 0..1 held until the note ends).
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.05;
    // MIDI note numbers per step (69 = A4 = 440 Hz), or REST / HOLD.
    std::vector<int> steps;
};

struct LoopPartial {
    Waveform wave = Waveform::Sine;
    double frequency = 60.0, volume = 0.3;
    // A slow swell of the level: cycles per second and depth 0..1.
    double wobble_rate = 0.0, wobble_depth = 0.0;
};

struct LoopRecipe {
    double tempo = 120.0;  // beats per minute
    int steps_per_beat = 4;
    int steps = 16;       // pattern length
    double length = 0.0;  // seconds; when set, the steps divide it and the tempo is unused
    double volume = 1.0;
    uint32_t seed = 1;
    std::vector<LoopVoice> voices;
    std::vector<LoopPartial> partials;

    double step_seconds() const;
    double length_seconds() const;
};

// "C", "F#5", "Bb3" (octave omitted: `default_octave`) as a MIDI number; nullopt if malformed.
std::optional<int> parse_note(std::string_view text, int default_octave);
double note_frequency(int midi);

// Mono samples at `rate`, one whole loop; never beyond ±1.
std::vector<float> synthesize_loop(const LoopRecipe& recipe, int rate);

}  // namespace engine
