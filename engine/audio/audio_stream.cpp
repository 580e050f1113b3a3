/*
 * Holds one sound's PCM and makes its pitched copies and mixer chunks on demand. Every pitch is
 * first mapped by variant_index to an entry in PITCHES, so lengths, samples and chunks agree on
 * the same variant. Variants are built once in mutable slots and kept until the stream is
 * destroyed, which is how const methods can fill them.
 */
#include "engine/audio/audio_stream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr size_t UNITY = 7;  // PITCHES[7] == 1.0

// Linear interpolation, frame by frame, to `frames` output frames.
std::vector<float> resample(const std::vector<float>& in, int channels, size_t frames) {
    const size_t in_frames = in.size() / size_t(channels);
    std::vector<float> out(frames * size_t(channels));
    if (in_frames == 0) return out;
    const double step = double(in_frames) / double(frames);
    for (size_t f = 0; f < frames; ++f) {
        double pos = double(f) * step;
        size_t a = std::min(in_frames - 1, size_t(pos));
        size_t b = std::min(in_frames - 1, a + 1);
        float t = float(pos - double(a));
        for (int c = 0; c < channels; ++c) {
            float x = in[a * size_t(channels) + size_t(c)], y = in[b * size_t(channels) + size_t(c)];
            out[f * size_t(channels) + size_t(c)] = x + (y - x) * t;
        }
    }
    return out;
}
}  // namespace

// A pitch of 0.55 gives 0.6, not 0.5: the ratio to 0.6 is about 1.09, to 0.5 it is 1.1. Values
// outside the table are clamped to its ends.
size_t AudioStream::variant_index(double pitch) {
    // Nearest on a logarithmic scale, where 0.5 and 2.0 are equally far from 1.
    double target = std::log(std::clamp(pitch, PITCHES.front(), PITCHES.back()));
    size_t best = UNITY;
    for (size_t i = 0; i < PITCHES.size(); ++i)
        if (std::abs(std::log(PITCHES[i]) - target) < std::abs(std::log(PITCHES[best]) - target)) best = i;
    return best;
}

double AudioStream::nearest_pitch(double pitch) { return PITCHES[variant_index(pitch)]; }

// At least one channel is enforced because frames() and resample divide by the count.
AudioStream::AudioStream(std::string path, std::vector<float> samples, int channels, int rate, bool loops)
    : path_(std::move(path)),
      samples_(std::move(samples)),
      channels_(std::max(1, channels)),
      rate_(rate),
      loops_(loops) {}

// The body runs before the members are destroyed, so each chunk goes before the device_bytes it
// points into.
AudioStream::~AudioStream() {
    // Freeing a chunk halts any channel still playing it, so this is safe on the main thread.
    for (auto& v : variants_)
        if (v && v->chunk) Mix_FreeChunk(v->chunk);
}

// A higher pitch is a shorter sound: 48000 frames become 24000 at 2.0 and 96000 at 0.5.
size_t AudioStream::frames_at(double pitch) const {
    return size_t(std::lround(double(frames()) / nearest_pitch(pitch)));
}

int64_t AudioStream::length_ns(double pitch) const {
    // Rounded up: the sound has not finished before its last sample is out.
    const int64_t f = int64_t(frames_at(pitch));
    // Adding rate - 1 before the integer division rounds up: one frame at 48000 Hz gives 20834 ns,
    // not 20833.
    return rate_ > 0 ? (f * 1'000'000'000 + rate_ - 1) / rate_ : 0;
}

double AudioStream::length_seconds(double pitch) const { return rate_ > 0 ? double(frames_at(pitch)) / rate_ : 0.0; }

AudioStream::Variant& AudioStream::variant(size_t index) const {
    auto& slot = variants_[index];
    if (!slot) {
        slot = std::make_unique<Variant>();
        // The slot for pitch 1.0 keeps its samples empty, since samples_ already is that PCM; read
        // through samples_at, which knows the difference.
        if (index != UNITY) slot->samples = resample(samples_, channels_, frames_at(PITCHES[index]));
    }
    return *slot;
}

const std::vector<float>& AudioStream::samples_at(double pitch) const {
    size_t index = variant_index(pitch);
    return index == UNITY ? samples_ : variant(index).samples;
}

Mix_Chunk* AudioStream::chunk(double pitch, const AudioFormat& device) const {
    if (samples_.empty()) return nullptr;
    Variant& v = variant(variant_index(pitch));
    // The bytes are only replaced while no chunk exists, as a chunk keeps pointing into them. A
    // failed attempt leaves the chunk null, so the next call tries again.
    if (!v.chunk) {
        v.device_bytes = to_device_bytes(samples_at(pitch), channels_, device);
        if (v.device_bytes.empty()) return nullptr;
        v.chunk = Mix_QuickLoad_RAW(v.device_bytes.data(), Uint32(v.device_bytes.size()));
    }
    return v.chunk;
}

}  // namespace engine
