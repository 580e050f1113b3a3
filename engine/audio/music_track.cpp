#include "engine/audio/music_track.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

namespace engine {

MusicTrack::MusicTrack(std::string path, std::vector<uint8_t> bytes, double length_seconds)
    : path_(std::move(path)), bytes_(std::move(bytes)), length_(length_seconds) {}

MusicTrack::~MusicTrack() {
    if (music_) Mix_FreeMusic(music_);
}

Mix_Music* MusicTrack::music() const {
    if (tried_ || bytes_.empty()) return music_;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;  // closed: try again once open
    tried_ = true;
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
    if (!music_)
        std::fprintf(stderr, "MUSIC UNREADABLE: %s: %s\n", path_.c_str(), Mix_GetError());
    else if (length_ < 0.0)
        length_ = Mix_MusicDuration(music_);
    return music_;
}

double MusicTrack::length_seconds() const {
    if (length_ < 0.0) music();
    return length_ > 0.0 ? length_ : 0.0;
}

int64_t MusicTrack::length_ns() const { return int64_t(std::ceil(length_seconds() * 1e9)); }

}  // namespace engine
