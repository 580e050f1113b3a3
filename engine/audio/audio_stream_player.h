#pragma once
// A node that plays one stream on a bus, at a pitch and volume. Any number of
// players sound at once. Whether it is still playing is decided on the game
// clock from the stream's length at its pitch, so the `finished` signal comes on
// the same frame whatever the audio thread is doing; leaving the tree stops it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/node.h"

namespace engine {

class AudioStreamPlayer : public Node {
public:
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer");
    ~AudioStreamPlayer() override;

    // --- what it plays: a path (loaded through the tree's Audio on play) or a stream
    void set_stream_path(std::string path);
    const std::string& get_stream_path() const { return path_; }
    void set_stream(std::shared_ptr<const AudioStream> stream);
    std::shared_ptr<const AudioStream> get_stream() const { return stream_; }

    // --- how: bus by name (unknown → reported, Master), pitch 0.5..2 (nearest variant), volume
    void set_bus(std::string_view bus);
    const std::string& get_bus() const { return bus_name_; }
    void set_pitch_scale(double pitch) { pitch_scale_ = pitch; }
    double get_pitch_scale() const { return pitch_scale_; }
    void set_volume_db(double db);
    double get_volume_db() const { return volume_db_; }
    // A looping player plays until stopped and never finishes.
    void set_loop(bool loop) { loop_ = loop; }
    bool has_loop() const { return loop_; }

    // --- playing; play() outside the tree starts it when the player enters one
    void play();
    void stop();
    bool is_playing() const { return playing_; }
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // The mixer channel it sounds on, -1 when none (or cut by a newer sound).
    int get_channel() const;

    // Emitted on the frame the sound ends (not when stopped).
    Signal<> finished;

    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;

private:
    Audio* audio() const;
    void start();
    void halt();

    std::string path_;
    std::shared_ptr<const AudioStream> stream_;
    std::string bus_name_ = "Master";
    int bus_ = AudioBuses::MASTER;
    double pitch_scale_ = 1.0, volume_db_ = 0.0;
    bool loop_ = false;
    bool playing_ = false, paused_ = false, play_on_enter_ = false;
    Audio* voice_owner_ = nullptr;
    VoiceId voice_;
    int64_t remaining_ns_ = 0, last_tick_ns_ = 0;
};

}  // namespace engine
