/*
 * Puts a track into the mixer's music slot and steers it there through a ticket. start_output
 * keeps the Audio and the ticket it was given; volume, pause and stop go through that pair and do
 * nothing while there is no owner.
 */
#include "engine/audio/music_player.h"

namespace engine {

MusicPlayer::MusicPlayer(std::string name) : AudioPlayback(std::move(name), "Music", true) {}

// Called here because in the base destructor the virtual call would no longer reach this class.
MusicPlayer::~MusicPlayer() { stop_output(); }

void MusicPlayer::set_track_path(std::string path) {
    if (path == path_ && track_) return;
    path_ = std::move(path);
    track_.reset();
}

void MusicPlayer::set_track(std::shared_ptr<const MusicTrack> track) {
    track_ = std::move(track);
    path_ = track_ ? track_->path() : std::string();
}

int64_t MusicPlayer::start_output(Audio* audio) {
    // Loaded on the first play and kept for later ones.
    if (!track_ && audio && !path_.empty()) track_ = audio->load_music(path_);
    if (audio) {
        ticket_ = audio->start_music(track_, bus_index(), get_volume_db(), has_loop());
        owner_ = audio;
    }
    return track_ ? track_->length_ns() : 0;
}

void MusicPlayer::stop_output() {
    if (owner_) owner_->stop_music(ticket_);
    owner_ = nullptr;
    ticket_ = 0;
}

void MusicPlayer::apply_volume() {
    if (owner_) owner_->set_music_volume(ticket_, get_volume_db());
}

void MusicPlayer::apply_paused() {
    if (owner_) owner_->set_music_paused(ticket_, is_paused());
}

}  // namespace engine
