#pragma once
// What every player node shares: a bus and a volume, looping, play, stop and
// pause, and the game-clock timing that decides when a sound has ended, so that
// `finished` comes on the same frame whatever the audio thread is doing. Playing
// outside the tree waits for the tree; leaving it stops the sound. A subclass
// says only how its sound reaches the mixer.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/node.h"

namespace engine {

class AudioPlayback : public Node {
public:
    // --- how: bus by name (unknown → reported, Master), volume, looping
    void set_bus(std::string_view bus);
    const std::string& get_bus() const { return bus_name_; }
    void set_volume_db(double db);
    double get_volume_db() const { return volume_db_; }
    // A looping player plays until stopped and never finishes.
    void set_loop(bool loop) { loop_ = loop; }
    bool has_loop() const { return loop_; }

    // --- playing: play() starts from the top, even while paused
    void play();
    void stop();
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // False once stopped, finished, or its sound was taken over by another player.
    bool is_playing() const { return playing_ && holds_output(); }

    // Emitted on the frame a sound that does not loop ends (not when stopped).
    Signal<> finished;

    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;

protected:
    AudioPlayback(std::string name, std::string_view bus, bool loop);

    // The tree's mixer, null outside a tree or in a tree without sound.
    Audio* audio() const;
    int bus_index() const { return bus_; }

    // --- what a subclass supplies
    // Starts its sound from the top (after stop_output); returns its length on the game clock.
    virtual int64_t start_output(Audio* audio) = 0;
    // Cuts the sound and forgets it; safe when nothing sounds.
    virtual void stop_output() = 0;
    // The sound ended on the clock: let go of it without cutting its tail.
    virtual void finish_output() { stop_output(); }
    // False when another player took the sound's place.
    virtual bool holds_output() const { return true; }
    virtual void apply_volume() = 0;
    virtual void apply_paused() = 0;

private:
    void start();

    std::string bus_name_;
    int bus_;
    double volume_db_ = 0.0;
    bool loop_;
    bool playing_ = false, paused_ = false, play_on_enter_ = false;
    int64_t remaining_ns_ = 0, last_tick_ns_ = 0;
};

}  // namespace engine
