/*
 * Renders a repeating pattern into one buffer exactly one loop long. synthesize_loop fixes the
 * frame count and the step boundaries first, then adds the voices note by note and the partials
 * over the whole buffer, and last applies the overall volume and the limiter. All of them sum into
 * the same buffer, and a note that runs past its end goes on at the front, under the loop's start.
 */
#include "engine/audio/loop_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/audio/effect_synth.h"
#include "engine/audio/filters.h"

namespace engine {

double LoopRecipe::step_seconds() const {
    if (steps <= 0) return 0.0;
    // A set length wins over the tempo. Without one, 120 beats per minute at 4 steps per beat give
    // 60 / 480 = 0.125 s, and a tempo of 0 gives 0, which makes synthesize_loop return no samples.
    if (length > 0.0) return length / steps;
    return tempo > 0.0 && steps_per_beat > 0 ? 60.0 / (tempo * steps_per_beat) : 0.0;
}

double LoopRecipe::length_seconds() const { return length > 0.0 ? length : step_seconds() * steps; }

std::optional<int> parse_note(std::string_view text, int default_octave) {
    // Semitones above C, because octave numbers change at C: A is 9 and B is 11 in the same
    // octave.
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty()) return std::nullopt;
    char letter = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = SEMITONES[letter - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        semitone += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    int octave = default_octave;
    if (!text.empty()) {
        if (text.size() != 1 || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
        octave = text[0] - '0';
    }
    // A4 is 12 * 5 + 9 = 69. An accidental may cross the octave: Cb4 gives 59, the same as B3.
    return 12 * (octave + 1) + semitone;
}

double note_frequency(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

namespace {

struct NoteSpan {
    int midi;
    size_t on, off;  // frames
};

// The voice's notes with their start and end frames; a note held over the loop end
// ends there (its release wraps round).
std::vector<NoteSpan> note_spans(const LoopVoice& voice, size_t steps, const std::vector<size_t>& step_frame) {
    std::vector<NoteSpan> spans;
    for (size_t i = 0; i < steps && i < voice.steps.size(); ++i) {
        int s = voice.steps[i];
        if (s == LoopVoice::HOLD) {
            // Extends the last note only if it ends where this step starts, so a hold after a rest
            // stays silent: 69, HOLD, REST, HOLD is one note two steps long.
            if (!spans.empty() && spans.back().off == step_frame[i]) spans.back().off = step_frame[i + 1];
            continue;
        }
        if (s >= 0) spans.push_back({s, step_frame[i], step_frame[i + 1]});
    }
    return spans;
}

double note_envelope(const LoopVoice& v, double t, double held) {
    auto level_at = [&](double u) {
        // A zero attack or decay fails its test before the division, so neither divides by zero.
        if (u < v.attack) return u / v.attack;
        u -= v.attack;
        if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
        return v.sustain;
    };
    if (t < held) return level_at(t);
    if (v.release <= 0.0) return 0.0;
    // The release starts from the level reached at note end, not from the sustain: with an attack
    // of 0.1 s, a note held for 0.05 s fades from 0.5.
    return std::max(0.0, level_at(held) * (1.0 - (t - held) / v.release));
}

void render_voice(const LoopVoice& voice, uint32_t seed, const LoopRecipe& r, int rate,
                  const std::vector<size_t>& step_frame, std::vector<float>& out) {
    const size_t frames = out.size();
    for (const NoteSpan& note : note_spans(voice, size_t(r.steps), step_frame)) {
        // A new oscillator and filter per note, so it starts at phase 0 with no ringing from the
        // note before; the rising seed gives each noise note of the voice other values.
        Oscillator osc(voice.wave, seed++);
        ResonantLowPass lowpass;
        if (voice.lowpass_cutoff > 0.0) lowpass.set(voice.lowpass_cutoff, 0.0, rate);
        const double cycles = note_frequency(note.midi) / rate;
        const double held = double(note.off - note.on) / rate;
        const size_t length = (note.off - note.on) + size_t(std::lround(std::max(0.0, voice.release) * rate));
        // At most one loop long, so a long release cannot pile onto itself.
        for (size_t k = 0; k < std::min(length, frames); ++k) {
            float s = osc.next(cycles, voice.duty);
            if (voice.lowpass_cutoff > 0.0) s = lowpass.process(s);
            // In a loop of 1000 frames, a note starting at 950 writes its frame 60 to (950 + 60) %
            // 1000 = 10.
            out[(note.on + k) % frames] += float(s * voice.volume * note_envelope(voice, double(k) / rate, held));
        }
    }
}

// The phase comes from i / frames rather than a running sum, so rounding errors do not build up
// along the loop. The pitch moves to fit: 60.3 Hz over 2 s is 120.6 cycles, rounded to 121, heard
// as 60.5 Hz.
void render_partial(const LoopPartial& p, std::vector<float>& out, double loop_seconds) {
    const size_t frames = out.size();
    // Whole cycles per loop, so the last sample leads smoothly into the first.
    const double cycles = std::max(1.0, std::round(p.frequency * loop_seconds));
    const double wobble_cycles = p.wobble_depth > 0.0 ? std::max(1.0, std::round(p.wobble_rate * loop_seconds)) : 0.0;
    for (size_t i = 0; i < frames; ++i) {
        double along = double(i) / double(frames);
        double phase = cycles * along;
        double level = p.volume;
        // Full level at the loop's start and end, down to 1 - wobble_depth between: a depth of 0.4
        // dips to 0.6 of the volume.
        if (wobble_cycles > 0.0)
            level *= 1.0 - p.wobble_depth * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * wobble_cycles * along));
        out[i] += float(level * periodic_sample(p.wave, phase - std::floor(phase), 0.5, cycles / double(frames)));
    }
}

}  // namespace

std::vector<float> synthesize_loop(const LoopRecipe& r, int rate) {
    const double loop_seconds = r.length_seconds();
    const size_t frames = size_t(std::lround(std::max(0.0, loop_seconds) * rate));
    std::vector<float> out(frames, 0.0f);
    if (frames == 0) return out;
    // Step boundaries in frames, rounded once so the steps tile the loop exactly.
    std::vector<size_t> step_frame(size_t(std::max(0, r.steps)) + 1);
    // One entry more than there are steps, so step i ends at entry i + 1. With 1000 frames and 16
    // steps the boundaries are 0, 63, 125, 188 and so on up to 1000.
    for (size_t i = 0; i < step_frame.size(); ++i)
        step_frame[i] = size_t(std::lround(double(i) * double(frames) / std::max(1, r.steps)));
    uint32_t seed = r.seed;
    for (const LoopVoice& voice : r.voices) {
        render_voice(voice, seed, r, rate, step_frame, out);
        seed += 7919;  // voices get unrelated noise
    }
    for (const LoopPartial& p : r.partials) render_partial(p, out, loop_seconds);
    for (float& s : out) s *= float(r.volume);
    limit_to_full_scale(out);
    return out;
}

}  // namespace engine
