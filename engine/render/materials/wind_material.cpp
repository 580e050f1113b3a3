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
    auto pixels = sprite_pixels(draw, fit);
    if (!pixels) return;
    DrawTextureOptions options;
    options.cache_variant = false;  // the strips move every frame
    float units_per_row = fit.dest.size.y / float(fit.h);
    for (int y = 0; y < fit.h; y += STRIP_PIXELS) {
        int rows = std::min(STRIP_PIXELS, fit.h - y);
        float height = 1 - (float(y) + float(rows) * 0.5f) / float(fit.h);
        // Whole pixels: a fractional shift would make every strip a scaled blit.
        float shift = std::round(sway(height, draw.time) * float(fit.w)) / fit.scale.x;
        options.source = Rect2{0, float(y), float(fit.w), float(rows)};
        Rect2 strip{fit.dest.position.x + shift, fit.dest.position.y + float(y) * units_per_row, fit.dest.size.x,
                    float(rows) * units_per_row};
        canvas.draw_texture(pixels, strip, options);
    }
}

}  // namespace engine
