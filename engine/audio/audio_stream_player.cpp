/*
 * Supplies AudioPlayback's output hooks by playing one stream as a voice of the tree's Audio.
 * start_output loads the stream if needed and records the voice with the Audio that owns it; the
 * other hooks act through that pair and do nothing while there is no owner.
 */
#include "engine/audio/audio_stream_player.h"

namespace engine {

AudioStreamPlayer::AudioStreamPlayer(std::string name) : AudioPlayback(std::move(name), "Master", false) {}

// The base destructor could no longer reach this class's override, so the voice is stopped here.
AudioStreamPlayer::~AudioStreamPlayer() { stop_output(); }

void AudioStreamPlayer::set_stream_path(std::string path) {
    // Setting the same path keeps a loaded stream; a new one drops it, and the next start loads
    // afresh.
    if (path == path_ && stream_) return;
    path_ = std::move(path);
    stream_.reset();
}

void AudioStreamPlayer::set_stream(std::shared_ptr<const AudioStream> stream) {
    stream_ = std::move(stream);
    path_ = stream_ ? stream_->path() : std::string();
}

int AudioStreamPlayer::get_channel() const {
    return voice_owner_ && voice_owner_->holds_channel(voice_) ? voice_.channel : -1;
}

int64_t AudioStreamPlayer::start_output(Audio* audio) {
    if (!stream_ && audio && !path_.empty()) stream_ = audio->load(path_);
    if (audio && stream_) {
        voice_ = audio->start_voice(stream_, pitch_scale_, bus_index(), get_volume_db(), has_loop());
        // Remembered because audio() is null outside a tree, while the voice must still be
        // stoppable.
        voice_owner_ = audio;
    }
    // The length counts even without a mixer, so `finished` still comes on time; with no stream it
    // is 0 and a player that does not loop ends at its next process().
    return stream_ ? stream_->length_ns(pitch_scale_) : 0;
}

void AudioStreamPlayer::stop_output() {
    if (voice_owner_) voice_owner_->stop_voice(voice_);
    voice_owner_ = nullptr;
    voice_ = {};
}

void AudioStreamPlayer::finish_output() {
    // Releases the voice where stop_output stops it, so the tail is not cut.
    if (voice_owner_) voice_owner_->release_voice(voice_);
    voice_owner_ = nullptr;
    voice_ = {};
}

void AudioStreamPlayer::apply_volume() {
    if (voice_owner_) voice_owner_->set_voice_volume(voice_, get_volume_db());
}

void AudioStreamPlayer::apply_paused() {
    if (voice_owner_) voice_owner_->set_voice_paused(voice_, is_paused());
}

}  // namespace engine
