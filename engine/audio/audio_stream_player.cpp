#include "engine/audio/audio_stream_player.h"

#include "engine/core/scene_tree.h"

namespace engine {

AudioStreamPlayer::AudioStreamPlayer(std::string name) : Node(std::move(name)) {}

AudioStreamPlayer::~AudioStreamPlayer() { halt(); }

Audio* AudioStreamPlayer::audio() const { return get_tree() ? get_tree()->find_service<Audio>() : nullptr; }

void AudioStreamPlayer::set_stream_path(std::string path) {
    if (path == path_ && stream_) return;
    path_ = std::move(path);
    stream_.reset();
}

void AudioStreamPlayer::set_stream(std::shared_ptr<const AudioStream> stream) {
    stream_ = std::move(stream);
    path_ = stream_ ? stream_->path() : std::string();
}

void AudioStreamPlayer::set_bus(std::string_view bus) {
    bus_ = Audio::bus_or_master(bus);
    bus_name_ = AudioBuses::name_of(bus_);
}

void AudioStreamPlayer::set_volume_db(double db) {
    volume_db_ = db;
    if (voice_owner_) voice_owner_->set_voice_volume(voice_, db);
}

void AudioStreamPlayer::play() {
    if (!is_inside_tree()) {
        play_on_enter_ = true;
        return;
    }
    start();
}

void AudioStreamPlayer::start() {
    halt();
    Audio* a = audio();
    if (!stream_ && a && !path_.empty()) stream_ = a->load(path_);
    playing_ = true;
    paused_ = false;
    remaining_ns_ = stream_ ? stream_->length_ns(pitch_scale_) : 0;
    last_tick_ns_ = get_tree()->time_ns();
    if (a && stream_) {
        voice_ = a->start_voice(stream_, pitch_scale_, bus_, volume_db_, loop_);
        voice_owner_ = a;
    }
}

void AudioStreamPlayer::halt() {
    if (voice_owner_) voice_owner_->stop_voice(voice_);
    voice_owner_ = nullptr;
    voice_ = {};
}

void AudioStreamPlayer::stop() {
    play_on_enter_ = false;
    playing_ = false;
    paused_ = false;
    halt();
}

void AudioStreamPlayer::set_paused(bool paused) {
    paused_ = paused;
    if (voice_owner_) voice_owner_->set_voice_paused(voice_, paused);
}

int AudioStreamPlayer::get_channel() const {
    return voice_owner_ && voice_owner_->holds_channel(voice_) ? voice_.channel : -1;
}

void AudioStreamPlayer::enter_tree() {
    if (play_on_enter_) {
        play_on_enter_ = false;
        start();
    }
}

void AudioStreamPlayer::exit_tree() {
    playing_ = false;
    halt();
}

void AudioStreamPlayer::process(double) {
    if (!playing_ || loop_) return;
    const int64_t now = get_tree()->time_ns();
    Audio* a = audio();
    // Time only runs while the sound can be heard running.
    if (!paused_ && !(a && a->is_paused())) remaining_ns_ -= now - last_tick_ns_;
    last_tick_ns_ = now;
    if (remaining_ns_ > 0) return;
    playing_ = false;
    if (voice_owner_) voice_owner_->release_voice(voice_);
    voice_owner_ = nullptr;
    voice_ = {};
    finished.emit();
}

}  // namespace engine
