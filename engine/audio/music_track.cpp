/*
 * Holds encoded music and opens it for the mixer on first use. When a worker makes the bytes,
 * settle() waits for them and moves them in, so music() and length_seconds() call it before they
 * touch bytes_ or length_. These const methods fill mutable fields without a lock.
 */
#include "engine/audio/music_track.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace engine {

MusicTrack::MusicTrack(std::string path, std::vector<uint8_t> bytes, double length_seconds)
    : path_(std::move(path)), bytes_(std::move(bytes)), length_(length_seconds) {}

// The future comes from std::async, so destroying an unsettled track waits until `make` returns.
MusicTrack::MusicTrack(std::string path, std::function<Encoded()> make)
    : path_(std::move(path)), pending_(std::async(std::launch::async, std::move(make))), length_(-1.0) {}

MusicTrack::~MusicTrack() {
    // Freed before the members go, since the decoder still reads bytes_.
    if (music_) Mix_FreeMusic(music_);
}

bool MusicTrack::is_ready() const {
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MusicTrack::settle() const {
    // get() leaves the future invalid, so later calls return here.
    if (!pending_.valid()) return;
    Encoded made = pending_.get();
    bytes_ = std::move(made.bytes);
    length_ = made.length_seconds;
}

Mix_Music* MusicTrack::music() const {
    settle();
    if (tried_ || bytes_.empty()) return music_;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;  // closed: try again once open
    tried_ = true;
    // SDL does not copy these bytes, so bytes_ must not change while music_ exists.
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
    if (!music_)
        std::fprintf(stderr, "MUSIC UNREADABLE: %s: %s\n", path_.c_str(), Mix_GetError());
    else if (length_ < 0.0)
        length_ = Mix_MusicDuration(music_);
    return music_;
}

double MusicTrack::length_seconds() const {
    settle();
    if (length_ < 0.0) music();
    return length_ > 0.0 ? length_ : 0.0;
}

int64_t MusicTrack::length_ns() const { return int64_t(std::ceil(length_seconds() * 1e9)); }

}  // namespace engine
