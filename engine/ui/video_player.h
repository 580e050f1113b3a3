#pragma once
// A control that plays a short silent Theora clip inside its rectangle, kept in
// aspect and centred, paced by the game clock so that tests and pauses hold it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/content_paths.h"
#include "engine/ui/control.h"
#include "engine/video/ogv_decoder.h"

namespace engine {

class Texture;

class VideoPlayer : public Control {
public:
    explicit VideoPlayer(std::string name = "VideoPlayer") : Control(std::move(name)) {}

    // A content path ("videos/intro.ogv"); false (and nothing shown) when it cannot be played.
    bool set_stream(const ContentPaths& paths, std::string_view path);
    bool open_file(const std::filesystem::path& file);
    bool has_stream() const { return decoder_.is_open(); }

    void play();
    void stop();
    bool is_playing() const { return playing_; }
    void set_loop(bool loop) { loop_ = loop; }
    // The picture's own size, for layouts that fit the bubble to the clip.
    Vec2 get_video_size() const { return {float(decoder_.width()), float(decoder_.height())}; }
    int get_frame_index() const { return frame_index_; }
    Vec2 get_minimum_size() const override { return {}; }

    // The clip reached its end (not emitted while looping).
    Signal<> finished;

    void process(double delta) override;
    void draw(Canvas& canvas) override;

private:
    bool show_next_frame();

    OgvDecoder decoder_;
    std::shared_ptr<Texture> frame_;
    std::vector<uint8_t> pixels_;
    double elapsed_ = 0;
    int frame_index_ = -1;
    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace engine
