/*
 * Tracks one sound from play to end on the tree's clock, leaving the sound itself to the subclass
 * hooks. start() asks start_output for a length, process() counts it down each frame, and at zero
 * the output is let go and `finished` goes out. play() outside a tree only sets a flag, which
 * enter_tree() turns into a start.
 */
#include "engine/audio/audio_playback.h"

#include "engine/core/scene_tree.h"

namespace engine {

AudioPlayback::AudioPlayback(std::string name, std::string_view bus, bool loop)
    : Node(std::move(name)), bus_(Audio::bus_or_master(bus)), loop_(loop) {
    bus_name_ = AudioBuses::name_of(bus_);
}

Audio* AudioPlayback::audio() const { return get_tree() ? get_tree()->find_service<Audio>() : nullptr; }

void AudioPlayback::set_bus(std::string_view bus) {
    bus_ = Audio::bus_or_master(bus);
    bus_name_ = AudioBuses::name_of(bus_);
}

void AudioPlayback::set_volume_db(double db) {
    volume_db_ = db;
    apply_volume();
}

void AudioPlayback::play() {
    if (!is_inside_tree()) {
        play_on_enter_ = true;
        return;
    }
    start();
}

void AudioPlayback::start() {
    // Comes first so that a restart cuts the old sound before start_output begins a new one.
    stop_output();
    playing_ = true;
    paused_ = false;
    last_tick_ns_ = get_tree()->time_ns();
    remaining_ns_ = start_output(audio());
}

void AudioPlayback::stop() {
    // Cancels a play() still waiting for the tree; otherwise entering it would start the sound
    // anyway.
    play_on_enter_ = false;
    playing_ = false;
    paused_ = false;
    stop_output();
}

void AudioPlayback::set_paused(bool paused) {
    paused_ = paused;
    apply_paused();
}

void AudioPlayback::enter_tree() {
    if (play_on_enter_) {
        play_on_enter_ = false;
        start();
    }
}

void AudioPlayback::exit_tree() {
    playing_ = false;
    stop_output();
}

void AudioPlayback::process(double) {
    if (!playing_) return;
    // Losing the output to another player ends playback without emitting `finished`.
    if (!holds_output()) {
        playing_ = false;
        stop_output();
        return;
    }
    if (loop_) return;
    const int64_t now = get_tree()->time_ns();
    Audio* a = audio();
    // Time only runs while the sound can be heard running.
    if (!paused_ && !(a && a->is_paused())) remaining_ns_ -= now - last_tick_ns_;
    // Moves on during a pause too, so the paused time is not charged on resume: with 300 ms left,
    // a 2 s pause still leaves 300 ms.
    last_tick_ns_ = now;
    if (remaining_ns_ > 0) return;
    playing_ = false;
    // Must precede the signal: a handler may call play(), and letting go afterwards would drop the
    // new sound.
    finish_output();
    finished.emit();
}

}  // namespace engine
