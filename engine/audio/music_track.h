#pragma once
// A piece of music kept encoded in memory (a file's bytes, or a WAV built from a
// synthesised loop) and streamed by SDL_mixer's music player, which decodes as
// it plays instead of holding minutes of PCM. A synthesised track is made on a
// worker thread: asking for its music or length waits for it, so whoever loads
// it early (while a screen is still showing) never stalls a frame. The mixer is
// only ever handed the bytes on the main thread.

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;

namespace engine {

class MusicTrack {
public:
    // `length_seconds` < 0: ask the decoder once the mixer has the track.
    MusicTrack(std::string path, std::vector<uint8_t> bytes, double length_seconds = -1.0);
    struct Encoded {
        std::vector<uint8_t> bytes;
        double length_seconds = -1.0;
    };
    // Runs `make` on a worker thread at once; `make` must not touch the mixer.
    MusicTrack(std::string path, std::function<Encoded()> make);
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    const std::string& path() const { return path_; }
    // 0 when unknown (an empty track, or the mixer is closed).
    double length_seconds() const;
    int64_t length_ns() const;
    // Null for an empty or undecodable track, or while the mixer is closed.
    Mix_Music* music() const;
    // Whether asking for the music or its length would not wait.
    bool is_ready() const;

private:
    void settle() const;

    std::string path_;
    mutable std::future<Encoded> pending_;
    mutable std::vector<uint8_t> bytes_;  // read by the mixer for as long as the music exists
    mutable double length_;
    mutable Mix_Music* music_ = nullptr;
    mutable bool tried_ = false;
};

}  // namespace engine
