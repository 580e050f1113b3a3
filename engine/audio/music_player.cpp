#include "engine/audio/music_player.h"

#include "engine/core/scene_tree.h"

namespace engine {

MusicPlayer::MusicPlayer(std::string name) : Node(std::move(name)) {}

MusicPlayer::~MusicPlayer() { halt(); }

Audio* MusicPlayer::audio() const { return get_tree() ? get_tree()->find_service<Audio>() : nullptr; }

void MusicPlayer::set_track_path(std::string path) {
    if (path == path_ && track_) return;
    path_ = std::move(path);
    track_.reset();
}

void MusicPlayer::set_track(std::shared_ptr<const MusicTrack> track) {
    track_ = std::move(track);
    path_ = track_ ? track_->path() : std::string();
}

void MusicPlayer::set_bus(std::string_view bus) {
    bus_ = Audio::bus_or_master(bus);
    bus_name_ = AudioBuses::name_of(bus_);
}

void MusicPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (owner_) owner_->set_music_volume(ticket_, db);
}

void MusicPlayer::play() {
    if (!is_inside_tree()) {
        play_on_enter_ = true;
        return;
    }
    start();
}

void MusicPlayer::start() {
    halt();
    Audio* a = audio();
    if (!track_ && a && !path_.empty()) track_ = a->load_music(path_);
    playing_ = true;
    paused_ = false;
    remaining_ns_ = track_ ? track_->length_ns() : 0;
    last_tick_ns_ = get_tree()->time_ns();
    if (a) {
        ticket_ = a->start_music(track_, bus_, volume_db_, loop_);
        owner_ = a;
    }
}

void MusicPlayer::halt() {
    if (owner_) owner_->stop_music(ticket_);
    owner_ = nullptr;
    ticket_ = 0;
}

void MusicPlayer::stop() {
    play_on_enter_ = false;
    playing_ = false;
    paused_ = false;
    halt();
}

void MusicPlayer::set_paused(bool paused) {
    paused_ = paused;
    if (owner_) owner_->set_music_paused(ticket_, paused);
}

bool MusicPlayer::is_playing() const { return playing_ && (!owner_ || owner_->holds_music(ticket_)); }

void MusicPlayer::enter_tree() {
    if (play_on_enter_) {
        play_on_enter_ = false;
        start();
    }
}

void MusicPlayer::exit_tree() {
    playing_ = false;
    halt();
}

void MusicPlayer::process(double) {
    if (!playing_) return;
    if (owner_ && !owner_->holds_music(ticket_)) {
        // Another player took the slot.
        playing_ = false;
        owner_ = nullptr;
        ticket_ = 0;
        return;
    }
    if (loop_) return;
    const int64_t now = get_tree()->time_ns();
    Audio* a = audio();
    if (!paused_ && !(a && a->is_paused())) remaining_ns_ -= now - last_tick_ns_;
    last_tick_ns_ = now;
    if (remaining_ns_ > 0) return;
    halt();
    playing_ = false;
    finished.emit();
}

}  // namespace engine
