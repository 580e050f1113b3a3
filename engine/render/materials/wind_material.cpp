#include "engine/render/materials/wind_material.h"

#include <cmath>

#include "engine/render/materials/sprite_pixels.h"

namespace engine {

WindMaterial::WindMaterial() {
    set_shader_parameter("speed", 0.6f);
    set_shader_parameter("strength", 0.025f);
    set_shader_parameter("offset", 0.f);
    set_shader_parameter("detail", 0.6f);
    set_shader_parameter("height_offset", 0.f);
}

float WindMaterial::sway(float height, double time) const {
    float still = std::clamp(get_float("height_offset"), 0.f, 0.99f);
    float reach = std::max(0.f, (height - still) / (1 - still));
    double phase = 2 * PI * (time * get_float("speed") + get_float("offset"));
    // A main sway bent along the height, with a slower gust that swells and fades.
    double wave = std::sin(phase - reach * get_float("detail") * 2 * PI) * (0.75 + 0.25 * std::sin(phase * 0.37));
    return float(wave) * get_float("strength") * reach * reach;
}

void WindMaterial::draw(Canvas& canvas, const MaterialDraw& draw) {
    PixelFit fit;
    if (!fit_pixels(draw, fit)) return;
    auto pixels = sprite_pixels(canvas, draw, fit);
    if (!pixels) return;
    DrawTextureOptions options;
    options.cache_variant = false;  // the strips move every frame
    float units_per_row = fit.dest.size.y / float(fit.h);
    // Each row is pushed by whole pixels (a fraction would make a scaled blit); rows
    // pushed alike go in one strip, so a gentle sway costs a few dozen blits.
    auto shift_of = [&](int y) {
        return int(std::lround(sway(1 - (float(y) + 0.5f) / float(fit.h), draw.time) * float(fit.w)));
    };
    for (int y = 0; y < fit.h;) {
        int shift = shift_of(y), end = y + 1;
        while (end < fit.h && shift_of(end) == shift) ++end;
        options.source = Rect2{0, float(y), float(fit.w), float(end - y)};
        Rect2 strip{fit.dest.position.x + float(shift) / fit.scale.x, fit.dest.position.y + float(y) * units_per_row,
                    fit.dest.size.x, float(end - y) * units_per_row};
        canvas.draw_texture(pixels, strip, options);
        y = end;
    }
}

}  // namespace engine
