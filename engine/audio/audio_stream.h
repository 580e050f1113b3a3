#pragma once
// One sound, decoded or synthesised, as float PCM at the device rate. SDL_mixer
// has no pitch control, so a stream resamples itself to a fixed set of pitches
// (on first use of each) and a player takes the nearest. The mixer chunks made
// from the PCM live as long as the stream; whoever plays one keeps the stream
// alive, so a chunk is only ever freed on the main thread and never while heard.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_format.h"

struct Mix_Chunk;

namespace engine {

class AudioStream {
public:
    // The pitches a stream can play at; anything else plays at the nearest.
    static constexpr std::array<double, 17> PITCHES{0.5, 0.6,  0.7, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05,
                                                    1.1, 1.15, 1.2, 1.3, 1.45, 1.6, 1.8,  2.0};
    static double nearest_pitch(double pitch);

    // `samples` holds `channels` interleaved values per frame at `rate`.
    AudioStream(std::string path, std::vector<float> samples, int channels, int rate, bool loops = false);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // --- what it is
    const std::string& path() const { return path_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    size_t frames() const { return samples_.size() / size_t(channels_); }
    const std::vector<float>& samples() const { return samples_; }
    // Synthesised loops (music, hums) are made to repeat without a seam.
    bool loops() const { return loops_; }

    // --- length, at a pitch (that is, of the nearest variant)
    size_t frames_at(double pitch) const;
    int64_t length_ns(double pitch = 1.0) const;
    double length_seconds(double pitch = 1.0) const;

    // --- playing: the PCM at the nearest pitch, and a mixer chunk of it in `device`'s
    // layout (null while the mixer is closed or for an empty stream)
    const std::vector<float>& samples_at(double pitch) const;
    Mix_Chunk* chunk(double pitch, const AudioFormat& device) const;

private:
    struct Variant {
        std::vector<float> samples;
        std::vector<uint8_t> device_bytes;  // the chunk's buffer: Mix_QuickLoad_RAW does not copy
        Mix_Chunk* chunk = nullptr;
    };
    static size_t variant_index(double pitch);
    Variant& variant(size_t index) const;

    std::string path_;
    std::vector<float> samples_;
    int channels_, rate_;
    bool loops_;
    mutable std::array<std::unique_ptr<Variant>, PITCHES.size()> variants_;
};

}  // namespace engine
