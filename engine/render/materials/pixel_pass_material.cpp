/*
 * Keeps one finished picture per material and decides when it has to be computed again.
 * draw_pass() gathers the inputs, compares them with those of the last pass, calls the subclass's
 * run_pass() if they differ, then draws the picture. A static sprite thus costs one comparison and
 * one draw per frame.
 */
#include "engine/render/materials/pixel_pass_material.h"

#include "engine/render/materials/pixel_ops.h"

namespace engine {

namespace {

// Most sprites are mostly air: the passes skip what lies outside these.
std::vector<PixelPassMaterial::Span> spans_of(const SDL_Surface* source) {
    // A row with visible pixels in columns 3 to 6 gives {3, 7}. A fully transparent row of width w
    // gives {w, w}, an empty span that makes the whole row count as outside.
    std::vector<PixelPassMaterial::Span> rows(size_t(source->h));
    for (int y = 0; y < source->h; ++y) {
        const auto* p = reinterpret_cast<const uint32_t*>(pixel_ops::row(source, y));
        int begin = 0, end = source->w;
        while (begin < end && (p[begin] >> 24) == 0) ++begin;
        while (end > begin && (p[end - 1] >> 24) == 0) --end;
        rows[size_t(y)] = {begin, end};
    }
    return rows;
}

}  // namespace

void PixelPassMaterial::parameter_changed(const std::string& /*name*/) { ++parameters_version_; }

void PixelPassMaterial::draw_pass(Canvas& canvas, const MaterialDraw& draw, const PixelFit& fit,
                                  const std::shared_ptr<Texture>& base) {
    SDL_Surface* source = base->surface();
    if (!source) return;
    Inputs now{base->id(), parameters_version_, tick_at(draw.time), canvas.modulate()};
    bool same_size = picture_ && picture_->width() == source->w && picture_->height() == source->h;
    if (!same_size) {
        picture_ =
            Texture::from_surface(SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32));
        // last_ is left alone here, and the missing picture makes the next draw try again.
        if (!picture_) return;
    }
    if (!same_size || !(now == last_)) {
        // The spans depend on the base alone, so a new tick, parameter or modulate reuses them.
        // This must come before last_ is overwritten.
        if (now.base != last_.base) rows_ = spans_of(source);
        run_pass(source, picture_->surface(), rows_, now.tick, now.modulate);
        picture_->mark_changed();
        last_ = now;
    }
    // The modulate is already in the pixels; left on the canvas it would count twice, turning half
    // opacity into a quarter. It is put back after the draw.
    canvas.set_item_state(canvas.transform(), WHITE);
    DrawTextureOptions options;
    options.cache_variant = false;
    canvas.draw_texture(picture_, fit.dest, options);
    canvas.set_item_state(canvas.transform(), now.modulate);
}

}  // namespace engine
