#include "engine/render/materials/hologram_material.h"

#include <cmath>

#include "engine/render/materials/pixel_ops.h"

namespace engine {

using namespace pixel_ops;

namespace {
constexpr int SCANLINE_PERIOD = 4;  // canvas pixels: two lit rows, two dim ones
constexpr int TEAR_ROWS = 6;        // rows torn sideways together
constexpr float BAND_HALF_HEIGHT = 0.14f;
}  // namespace

HologramMaterial::HologramMaterial() {
    set_shader_parameter("speed", 0.11f);
    set_shader_parameter("alpha", 0.5f);
    set_shader_parameter("noise_amount", 0.3f);
    set_shader_parameter("effect_factor", 0.4f);
    set_shader_parameter("color1", DEFAULT_TINT);
    set_shader_parameter("color2", DEFAULT_TINT);
}

void HologramMaterial::draw(Canvas& canvas, const MaterialDraw& draw) {
    PixelFit fit;
    if (!fit_pixels(draw, fit)) return;
    if (auto base = sprite_pixels(draw, fit)) draw_pass(canvas, draw, fit, base);
}

int64_t HologramMaterial::tick_at(double time) const { return int64_t(std::floor(time * TICKS_PER_SECOND)); }

void HologramMaterial::run_pass(const SDL_Surface* source, SDL_Surface* out, int64_t tick, Color modulate) {
    const float speed = get_float("speed"), noise = std::clamp(get_float("noise_amount"), 0.f, 1.f);
    const float effect = std::max(get_float("effect_factor"), 0.f);
    const Color tint = get_color("color1", DEFAULT_TINT) * modulate, glow_colour = get_color("color2", DEFAULT_TINT) * modulate;
    const double t = double(tick) / TICKS_PER_SECOND;
    const auto seed = uint32_t(tick);
    const int w = source->w, h = source->h;

    // The whole picture flickers: a slow breath and a random dip per tick.
    float flicker = 1.f - 0.45f * noise * hash01(seed, 17, 3) - 0.08f * float(std::sin(t * 9.0));
    float opacity = std::clamp(get_float("alpha"), 0.f, 1.f) * flicker * modulate.a;
    float band = float(std::fmod(t * speed * 4.0, 1.0)) * 1.4f - 0.2f;  // enters above, leaves below
    int crawl = int(t * speed * 60.0);

    for (int y = 0; y < h; ++y) {
        const uint8_t* src = row(source, y);
        uint8_t* dst = row(out, y);
        float d = std::fabs(float(y) / float(h) - band) / BAND_HALF_HEIGHT;
        float glow = d < 1 ? (1 - d) * (1 - d) * effect : 0.f;
        bool lit = (y + crawl) % SCANLINE_PERIOD < SCANLINE_PERIOD / 2;
        float light = (lit ? 1.f : 0.62f) * (1 + glow);
        float row_alpha = opacity * (lit ? 1.f : 0.7f) * (1 + glow);
        uint32_t tear_block = uint32_t(y / TEAR_ROWS);
        int tear = 0;
        if (hash01(tear_block, seed, 5) < noise * 0.12f)
            tear = int((hash01(tear_block, seed, 6) - 0.5f) * 2 * (2 + effect * 10));
        for (int x = 0; x < w; ++x) {
            uint8_t* o = dst + x * 4;
            int sx = x - tear;
            const uint8_t* s = sx >= 0 && sx < w ? src + sx * 4 : nullptr;
            if (!s || s[3] == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            float lum = float(s[0] * 77 + s[1] * 150 + s[2] * 29) * (1.f / (256.f * 255.f));
            float grain = (hash01(uint32_t(x >> 1), uint32_t(y), seed) - 0.5f) * noise;
            float v = (0.45f + 0.9f * lum + grain * 0.6f) * light;
            o[0] = to_byte(tint.r * v + glow_colour.r * glow);
            o[1] = to_byte(tint.g * v + glow_colour.g * glow);
            o[2] = to_byte(tint.b * v + glow_colour.b * glow);
            o[3] = to_byte(float(s[3]) * (1.f / 255.f) * row_alpha * (1 + grain * 0.5f));
        }
    }
}

}  // namespace engine
