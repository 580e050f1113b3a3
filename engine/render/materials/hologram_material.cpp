/*
 * Draws a sprite as a flickering, tinted hologram by rewriting its pixels on the CPU. draw() fits
 * the sprite to pixels, fetches them and hands them to draw_pass(); run_pass() computes one
 * picture for a tick. All its randomness is hashed from the tick, so the same tick, parameters and
 * source give the same picture. Values that hold for a row are worked out first in fixed point,
 * which leaves the pixel loop only integer work.
 */
#include "engine/render/materials/hologram_material.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/materials/pixel_ops.h"

namespace engine {

using namespace pixel_ops;

namespace {

constexpr int SCANLINE_PERIOD = 4;  // canvas pixels: two lit rows, two dim ones
constexpr int TEAR_ROWS = 6;        // rows torn sideways together
constexpr float BAND_HALF_HEIGHT = 0.14f;

// Signed grain, -128..127, tiled; each tick reads it from another place.
const int8_t* grain_tile() {
    // Built on the first call and shared by every hologram afterwards.
    static const auto tile = [] {
        std::array<int8_t, 256 * 256> t{};
        for (uint32_t i = 0; i < t.size(); ++i) t[i] = int8_t(int(hash(i, 11, 13) >> 24) - 128);
        return t;
    }();
    return tile.data();
}

// 16.16 fixed point, so the inner loop is integer multiply-adds.
int32_t fixed(float v) { return int32_t(std::lround(v * 65536.f)); }
uint32_t clamp_byte(int32_t fixed_value) { return uint32_t(std::min(std::max(fixed_value >> 16, 0), 255)); }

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
    // When the sprite cannot be fitted, nothing is drawn at all.
    if (!fit_pixels(draw, fit)) return;
    if (auto base = sprite_pixels(canvas, draw, fit)) draw_pass(canvas, draw, fit, base);
}

int64_t HologramMaterial::tick_at(double time) const { return int64_t(std::floor(time * TICKS_PER_SECOND)); }

void HologramMaterial::run_pass(const SDL_Surface* source, SDL_Surface* out, const std::vector<Span>& rows,
                                int64_t tick, Color modulate) {
    const float speed = get_float("speed"), noise = std::clamp(get_float("noise_amount"), 0.f, 1.f);
    const float effect = std::max(get_float("effect_factor"), 0.f);
    const Color tint = get_color("color1", DEFAULT_TINT) * modulate,
                glow_colour = get_color("color2", DEFAULT_TINT) * modulate;
    const double t = double(tick) / TICKS_PER_SECOND;
    const auto seed = uint32_t(tick);
    const int w = source->w, h = source->h;
    const int8_t* grain = grain_tile();
    std::vector<int32_t> grains(static_cast<size_t>(w));
    const uint32_t grain_x = hash(seed, 1, 2) & 255, grain_y = hash(seed, 3, 4) & 255;

    // The whole picture flickers: a slow breath and a random dip per tick.
    float flicker = 1.f - 0.45f * noise * hash01(seed, 17, 3) - 0.08f * float(std::sin(t * 9.0));
    float opacity = std::clamp(get_float("alpha"), 0.f, 1.f) * flicker * modulate.a;
    // Runs from -0.2 to 1.2 of the height. Both ends lie further than BAND_HALF_HEIGHT from the
    // picture, so the jump back to the top is not seen. At speed 0.11 one run takes 1 / 0.44,
    // about 2.3 seconds.
    float band = float(std::fmod(t * speed * 4.0, 1.0)) * 1.4f - 0.2f;  // enters above, leaves below
    int crawl = int(t * speed * 60.0);

    for (int y = 0; y < h; ++y) {
        const uint8_t* src = row(source, y);
        uint8_t* dst = row(out, y);
        float d = std::fabs(float(y) / float(h) - band) / BAND_HALF_HEIGHT;
        // Falls off as a square from the band's middle: halfway out, with an effect of 0.4, it is
        // 0.25 * 0.4 = 0.1.
        float glow = d < 1 ? (1 - d) * (1 - d) * effect : 0.f;
        bool lit = (y + crawl) % SCANLINE_PERIOD < SCANLINE_PERIOD / 2;
        float light = (lit ? 1.f : 0.62f) * (1 + glow);
        float row_alpha = opacity * (lit ? 1.f : 0.7f) * (1 + glow);
        // A channel is base + lum·k + grain·g, lum and grain in bytes.
        const float tints[3] = {tint.r, tint.g, tint.b}, glows[3] = {glow_colour.r, glow_colour.g, glow_colour.b};
        int32_t base[3], per_lum[3], per_grain[3];
        for (int c = 0; c < 3; ++c) {
            // With tint 1 on a lit row without glow or grain, a black source pixel still gives
            // 114, while a white one reaches 344 and is clamped to 255.
            base[c] = fixed(255.f * (tints[c] * 0.45f * light + glows[c] * glow));
            per_lum[c] = fixed(tints[c] * 0.9f * light);
            per_grain[c] = fixed(tints[c] * 0.6f * noise * light);
        }
        const int32_t alpha_base = fixed(row_alpha), alpha_grain = fixed(row_alpha * 0.5f * noise / 255.f);
        // A few rows tear sideways together.
        uint32_t tear_block = uint32_t(y / TEAR_ROWS);
        int tear = 0;
        // The hash takes the block and not the row, so all rows of a block agree. At the defaults
        // the threshold is 0.036 and the shift stays within 2 + 0.4 * 10 = 6 pixels.
        if (hash01(tear_block, seed, 5) < noise * 0.12f)
            tear = int((hash01(tear_block, seed, 6) - 0.5f) * 2 * (2 + effect * 10));
        const Span& span = rows[size_t(y)];
        // The span moves with the tear and is cut at the edges: 10 to 50 torn by 3 in a width of
        // 52 becomes 13 to 52. Reading then starts at from - tear = 10, so source and output stay
        // aligned.
        int from = std::clamp(span.begin + tear, 0, w), to = std::clamp(span.end + tear, from, w);
        std::memset(dst, 0, size_t(from) * 4);
        std::memset(dst + to * 4, 0, size_t(w - to) * 4);
        const int8_t* grain_row = grain + ((uint32_t(y) + grain_y) & 255) * 256;
        // Halving x makes each grain two pixels wide. Wrapping the index here keeps it out of the
        // pixel loop.
        for (int x = from; x < to; ++x) grains[size_t(x)] = grain_row[(uint32_t(x >> 1) + grain_x) & 255];
        const uint32_t* __restrict s = reinterpret_cast<const uint32_t*>(src) + (from - tear);
        uint32_t* __restrict o = reinterpret_cast<uint32_t*>(dst) + from;
        const int32_t* __restrict g = grains.data() + from;
        // Whole pixels in and out, no branches: the compiler vectorises it.
        for (int i = 0; i < to - from; ++i) {
            uint32_t p = s[i];
            // The weights add up to 256, so the shift brings white back to exactly 255.
            int32_t lum = (int32_t(p & 255) * 77 + int32_t((p >> 8) & 255) * 150 + int32_t((p >> 16) & 255) * 29) >> 8;
            o[i] = pack(clamp_byte(base[0] + per_lum[0] * lum + per_grain[0] * g[i]),
                        clamp_byte(base[1] + per_lum[1] * lum + per_grain[1] * g[i]),
                        clamp_byte(base[2] + per_lum[2] * lum + per_grain[2] * g[i]),
                        clamp_byte(int32_t(p >> 24) * (alpha_base + alpha_grain * g[i])));
        }
    }
}

}  // namespace engine
