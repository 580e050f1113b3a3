/*
 * Works out how many pixels a sprite covers on the canvas and supplies its picture at that size.
 * fit_pixels() must succeed first: the other two functions use its size and rely on its check that
 * there is a texture. look_key() then names the look, and sprite_pixels() renders and mirrors the
 * region under that key.
 */
#include "engine/render/materials/sprite_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/materials/derived_pictures.h"

namespace engine {

namespace {

Rect2 source_of(const MaterialDraw& draw) { return draw.options.source.value_or(Rect2{{}, draw.texture->size()}); }

// Works in place on whole 32-bit pixels. With an odd height the middle row stays put: of 5 rows, 0
// swaps with 4 and 1 with 3.
void mirror(SDL_Surface* s, bool flip_h, bool flip_v) {
    auto row = [&](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); };
    if (flip_h)
        for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
    if (flip_v)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}

}  // namespace

bool fit_pixels(const MaterialDraw& draw, PixelFit& fit) {
    if (!draw.texture) return false;
    Rect2 source = source_of(draw);
    if (source.size.x <= 0 || source.size.y <= 0) return false;
    // Axis lengths ignore rotation: an x axis of (3, 4) gives scale 5.
    fit.scale = {draw.transform.x.length(), draw.transform.y.length()};
    float w = std::fabs(draw.dest.size.x) * fit.scale.x, h = std::fabs(draw.dest.size.y) * fit.scale.y;
    // A side under half a pixel rounds to 0 and counts as nothing to show.
    fit.w = std::clamp(int(std::lround(w)), 0, MAX_MATERIAL_SIDE);
    fit.h = std::clamp(int(std::lround(h)), 0, MAX_MATERIAL_SIDE);
    if (fit.w == 0 || fit.h == 0) return false;
    // Past the largest side the effect works on fewer pixels and is drawn scaled up.
    if (float(fit.w) < w - 1) fit.scale.x = float(fit.w) / std::fabs(draw.dest.size.x);
    // Rounding changes a side by at most half a pixel, so a gap above 1 means the clamp cut it.
    // 1000 units at scale 8 ask for 8000 pixels, get 4096, and the scale becomes 4.096.
    if (float(fit.h) < h - 1) fit.scale.y = float(fit.h) / std::fabs(draw.dest.size.y);
    Vec2 size = fit.to_local({float(fit.w), float(fit.h)});
    // Rounding changes the size a little, so the rectangle is laid around the old centre. Its size
    // is positive even where draw.dest had a negative one.
    fit.dest = {draw.dest.center() - size * 0.5f, size};
    return true;
}

std::string look_key(const MaterialDraw& draw, const PixelFit& fit) {
    Rect2 s = source_of(draw);
    char key[128];
    std::snprintf(key, sizeof key, "%g,%g,%g,%g@%dx%d%s%s", s.position.x, s.position.y, s.size.x, s.size.y, fit.w,
                  fit.h, draw.options.flip_h ? "h" : "", draw.options.flip_v ? "v" : "");
    return key;
}

std::shared_ptr<Texture> sprite_pixels(Canvas& canvas, const MaterialDraw& draw, const PixelFit& fit) {
    // The prefix keeps these pictures apart from others derived from the same texture, such as
    // outlines.
    return derived_picture(canvas, draw.texture, "pixels " + look_key(draw, fit), [&]() -> SurfacePtr {
        SurfacePtr pixels = draw.texture->render_region_at(source_of(draw), fit.w, fit.h);
        if (pixels) mirror(pixels.get(), draw.options.flip_h, draw.options.flip_v);
        return pixels;
    });
}

}  // namespace engine
