#pragma once
// A node that plays one stream on a bus, at a pitch and volume. Any number of
// players sound at once; each sound is a voice on a mixer channel.

#include <memory>
#include <string>

#include "engine/audio/audio_playback.h"

namespace engine {

class AudioStreamPlayer : public AudioPlayback {
public:
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer");
    ~AudioStreamPlayer() override;

    // --- what it plays: a path (loaded through the tree's Audio on play) or a stream
    void set_stream_path(std::string path);
    const std::string& get_stream_path() const { return path_; }
    void set_stream(std::shared_ptr<const AudioStream> stream);
    std::shared_ptr<const AudioStream> get_stream() const { return stream_; }

    // --- pitch 0.5..2 (the nearest resampled variant), taken at play
    void set_pitch_scale(double pitch) { pitch_scale_ = pitch; }
    double get_pitch_scale() const { return pitch_scale_; }

    // The mixer channel it sounds on, -1 when none (or cut by a newer sound).
    int get_channel() const;

private:
    int64_t start_output(Audio* audio) override;
    void stop_output() override;
    void finish_output() override;
    void apply_volume() override;
    void apply_paused() override;

    std::string path_;
    std::shared_ptr<const AudioStream> stream_;
    double pitch_scale_ = 1.0;
    Audio* voice_owner_ = nullptr;
    VoiceId voice_;
};

}  // namespace engine
