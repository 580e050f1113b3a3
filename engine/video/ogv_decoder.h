#pragma once
// Decodes the video stream of an Ogg/Theora (.ogv) file frame by frame into RGBA
// pixels. The game plays short silent clips in message bubbles, so there is no
// audio track and no seeking beyond a restart.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class OgvDecoder {
public:
    // Frames wider or taller are refused before anything is allocated for them.
    static constexpr int MAX_SIDE = 4096;

    OgvDecoder();
    ~OgvDecoder();
    OgvDecoder(const OgvDecoder&) = delete;
    OgvDecoder& operator=(const OgvDecoder&) = delete;

    // False (with one error line naming the file) when it is no readable Theora clip or
    // its frame is larger than MAX_SIDE either way.
    bool open(const std::filesystem::path& path);
    bool is_open() const;

    int width() const;
    int height() const;
    double frames_per_second() const;

    // Decodes the next frame into `rgba` (width × height × 4 bytes); false at the end.
    bool next_frame(std::vector<uint8_t>& rgba);
    // Back to the first frame.
    bool rewind();

    struct State;

private:
    // False with `why` set when the reason is worth a word beyond "no clip".
    bool read_headers(std::string& why);
    void close();

    std::unique_ptr<State> state_;
    std::filesystem::path path_;
};

}  // namespace engine
