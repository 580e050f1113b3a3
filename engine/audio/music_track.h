#pragma once
// A piece of music kept encoded in memory (a file's bytes, or a WAV built from a
// synthesised loop) and streamed by SDL_mixer's music player, which decodes as
// it plays instead of holding minutes of PCM.

#include <cstdint>
#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;

namespace engine {

class MusicTrack {
public:
    // `length_seconds` < 0: ask the decoder once the mixer has the track.
    MusicTrack(std::string path, std::vector<uint8_t> bytes, double length_seconds = -1.0);
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    const std::string& path() const { return path_; }
    // 0 when unknown (an empty track, or the mixer is closed).
    double length_seconds() const;
    int64_t length_ns() const;
    // Null for an empty or undecodable track, or while the mixer is closed.
    Mix_Music* music() const;

private:
    std::string path_;
    std::vector<uint8_t> bytes_;  // read by the mixer for as long as the music exists
    mutable double length_;
    mutable Mix_Music* music_ = nullptr;
    mutable bool tried_ = false;
};

}  // namespace engine
