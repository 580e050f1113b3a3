#pragma once
// A node that plays music through SDL_mixer's one music slot: it loops by
// default, pauses and resumes where it was, and starting any music player takes
// the slot from the one before. Synthesised loops reach the mixer as an
// in-memory WAV. Leaving the tree stops it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/node.h"

namespace engine {

class MusicPlayer : public Node {
public:
    explicit MusicPlayer(std::string name = "MusicPlayer");
    ~MusicPlayer() override;

    // --- what it plays: a path (loaded through the tree's Audio on play) or a track
    void set_track_path(std::string path);
    const std::string& get_track_path() const { return path_; }
    void set_track(std::shared_ptr<const MusicTrack> track);
    std::shared_ptr<const MusicTrack> get_track() const { return track_; }

    // --- how: bus by name (default "Music"), volume, looping (default on)
    void set_bus(std::string_view bus);
    const std::string& get_bus() const { return bus_name_; }
    void set_volume_db(double db);
    double get_volume_db() const { return volume_db_; }
    void set_loop(bool loop) { loop_ = loop; }
    bool has_loop() const { return loop_; }

    // --- playing: play() starts from the top, even while paused
    void play();
    void stop();
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // False once stopped, finished, or another music player took the slot.
    bool is_playing() const;

    // Emitted when a track that does not loop has played to its end.
    Signal<> finished;

    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;

private:
    Audio* audio() const;
    void start();
    void halt();

    std::string path_;
    std::shared_ptr<const MusicTrack> track_;
    std::string bus_name_ = "Music";
    int bus_ = AudioBuses::index_of("Music");
    double volume_db_ = 0.0;
    bool loop_ = true;
    bool playing_ = false, paused_ = false, play_on_enter_ = false;
    Audio* owner_ = nullptr;
    uint64_t ticket_ = 0;
    int64_t remaining_ns_ = 0, last_tick_ns_ = 0;
};

}  // namespace engine
