#pragma once
// A node that plays music through SDL_mixer's one music slot: it loops by
// default, pauses and resumes where it was, and starting any music player takes
// the slot from the one before. Synthesised loops reach the mixer as an
// in-memory WAV.

#include <memory>
#include <string>

#include "engine/audio/audio_playback.h"

namespace engine {

class MusicPlayer : public AudioPlayback {
public:
    explicit MusicPlayer(std::string name = "MusicPlayer");
    ~MusicPlayer() override;

    // --- what it plays: a path (loaded through the tree's Audio on play) or a track
    void set_track_path(std::string path);
    const std::string& get_track_path() const { return path_; }
    void set_track(std::shared_ptr<const MusicTrack> track);
    std::shared_ptr<const MusicTrack> get_track() const { return track_; }

private:
    int64_t start_output(Audio* audio) override;
    void stop_output() override;
    bool holds_output() const override { return !owner_ || owner_->holds_music(ticket_); }
    void apply_volume() override;
    void apply_paused() override;

    std::string path_;
    std::shared_ptr<const MusicTrack> track_;
    Audio* owner_ = nullptr;
    uint64_t ticket_ = 0;
};

}  // namespace engine
