/*
 * Paces the decoder by summed game time and copies each due picture into one texture, which draw()
 * fits into the control. open_file() must have opened a clip before play() has an effect; it
 * already shows the first picture, so the index is 0 before playback starts. process() then
 * decodes until the index reaches the picture that is due, and at the end either rewinds or stops
 * and emits `finished`.
 */
#include "engine/ui/video_player.h"

#include <algorithm>
#include <cstring>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

bool VideoPlayer::set_stream(const ContentPaths& paths, std::string_view path) {
    auto file = paths.resolve_or_report(path, {".ogv"});
    return file && open_file(*file);
}

bool VideoPlayer::open_file(const std::filesystem::path& file) {
    stop();
    frame_.reset();
    frame_index_ = -1;
    if (!decoder_.open(file)) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, decoder_.width(), decoder_.height(), 32, SDL_PIXELFORMAT_RGBA32);
    frame_ = Texture::from_surface(surface);
    return frame_ != nullptr && show_next_frame();
}

void VideoPlayer::play() {
    if (!has_stream()) return;
    playing_ = true;
}

void VideoPlayer::stop() {
    playing_ = false;
    elapsed_ = 0;
}

// Copies the decoder's next picture into the texture the renderer draws.
bool VideoPlayer::show_next_frame() {
    if (!decoder_.next_frame(pixels_)) return false;
    SDL_Surface* surface = frame_->surface();
    // Copied row by row because the surface's pitch may be wider than the decoder's tightly packed
    // rows of w * 4 bytes.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    pixels_.data() + size_t(y) * surface->w * 4, size_t(surface->w) * 4);
    frame_->mark_changed();
    ++frame_index_;
    return true;
}

void VideoPlayer::process(double delta) {
    if (!playing_) return;
    elapsed_ += delta;
    // Catch up frame by frame: a slow frame of the game skips pictures, not time.
    // The epsilon keeps summed frame times from landing a hair before a picture's time.
    int due = int(elapsed_ * decoder_.frames_per_second() + 1e-6);
    // At 30 pictures a second and 0.1 s elapsed, due is 3: from index 0 three pictures are
    // decoded, and the last one stays in the texture.
    while (frame_index_ < due) {
        if (show_next_frame()) continue;
        if (loop_ && decoder_.rewind()) {
            elapsed_ = 0;
            frame_index_ = -1;
            show_next_frame();
            return;
        }
        // Cleared before the signal, so a listener that starts playback again is not undone.
        playing_ = false;
        finished.emit();
        return;
    }
}

void VideoPlayer::draw(Canvas& canvas) {
    if (!frame_ || frame_index_ < 0) return;
    Vec2 video = get_video_size(), box = get_size();
    if (video.x <= 0 || video.y <= 0 || box.x <= 0 || box.y <= 0) return;
    // The smaller ratio makes both sides fit: a 320x240 clip in a 640x360 box gets min(2, 1.5), is
    // shown at 480x360 and starts 80 from the left.
    float scale = std::min(box.x / video.x, box.y / video.y);
    Vec2 shown = video * scale;
    canvas.draw_texture(frame_, Rect2((box - shown) * 0.5f, shown));
}

}  // namespace engine
