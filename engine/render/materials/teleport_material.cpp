/*
 * Dissolves a sprite from the top down and lays a beam of light over it, both driven by
 * "progress". draw() handles the two ends itself; in between it fetches the fitted sprite and a
 * noise map of the same size, lets draw_pass() run run_pass() when something changed, and adds the
 * beam on top. The noise map gives each pixel a moment to go, and run_pass() compares that moment
 * with a moving front. noise_ must be set before draw_pass(), because run_pass() reads it.
 */
#include "engine/render/materials/teleport_material.h"

#include <cmath>

#include "engine/render/materials/derived_pictures.h"
#include "engine/render/materials/pixel_ops.h"

namespace engine {

using namespace pixel_ops;

namespace {

constexpr int NOISE_CELL = 10;   // canvas pixels per cell of the smooth noise
constexpr int BEAM_LEVELS = 12;  // steps of the beam's strength

// Blends hashed values at the four corners of a cell. Neighbouring cells share corners, so there
// are no seams between them. Expects coordinates from 0 up.
float smooth_noise(int x, int y) {
    int cx = x / NOISE_CELL, cy = y / NOISE_CELL;
    float fx = float(x % NOISE_CELL) / NOISE_CELL, fy = float(y % NOISE_CELL) / NOISE_CELL;
    // Eases the blend so its slope is zero at the cell borders, which hides the grid: 0.2 becomes
    // 0.04 * 2.6 = 0.104, while 0.5 stays 0.5.
    fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
    auto corner = [](int i, int j) { return hash01(uint32_t(i), uint32_t(j), 41); };
    float top = corner(cx, cy) + (corner(cx + 1, cy) - corner(cx, cy)) * fx;
    float bottom = corner(cx, cy + 1) + (corner(cx + 1, cy + 1) - corner(cx, cy + 1)) * fx;
    return top + (bottom - top) * fy;
}

// When each pixel goes, 0..255 in its first byte: the top first, along a ragged front.
SurfacePtr make_noise_map(int w, int h) {
    SurfacePtr map(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!map) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint8_t* r = row(map.get(), y);
        // Height outweighs noise 0.6 to 0.4, so the top row gets moments up to about 102 and lower
        // rows start later. Halfway down with a ragged value of 0.5 the moment is (0.2 + 0.3) *
        // 255, stored as 127. The cap at 254 keeps every pixel below the front's final position of
        // 255.
        float height = float(y) / float(h);
        for (int x = 0; x < w; ++x) {
            float ragged = 0.85f * smooth_noise(x, y) + 0.15f * hash01(uint32_t(x), uint32_t(y), 42);
            r[x * 4] = uint8_t(std::min(254.f, (0.4f * ragged + 0.6f * height) * 255.f));
        }
    }
    return map;
}

// A column of light: bright core, soft sides, fading at both ends.
SurfacePtr make_beam(int w, int h, Color colour, float strength) {
    SurfacePtr beam(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!beam) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint8_t* r = row(beam.get(), y);
        // A beam one pixel high would otherwise divide by zero.
        float v = float(y) / float(h - 1 > 0 ? h - 1 : 1);
        // Rises from 0 to 1 over the first fifth of the height and falls over the last. At v = 0.1
        // it is 0.5, and the smoothing in the alpha below keeps that at 0.5.
        float ends = std::min(1.f, std::min(v, 1 - v) / 0.2f);
        for (int x = 0; x < w; ++x) {
            // The pixel centre mapped to -1..1 across the beam. Halfway out, at 0.5, the light is
            // still exp(-1.25), about 0.29, while the white core is practically gone.
            float u = (float(x) + 0.5f) / float(w) * 2 - 1;
            float across = std::exp(-u * u * 5.f);
            float core = std::exp(-u * u * 40.f);
            r[x * 4 + 0] = to_byte(colour.r + (1 - colour.r) * core);
            r[x * 4 + 1] = to_byte(colour.g + (1 - colour.g) * core);
            r[x * 4 + 2] = to_byte(colour.b + (1 - colour.b) * core);
            r[x * 4 + 3] = to_byte(strength * across * ends * ends * (3 - 2 * ends));
        }
    }
    return beam;
}

}  // namespace

TeleportMaterial::TeleportMaterial() {
    set_shader_parameter("progress", 0.f);
    set_shader_parameter("beam_size", 0.1f);
    set_shader_parameter("color", DEFAULT_COLOR);
}

void TeleportMaterial::draw(Canvas& canvas, const MaterialDraw& draw) {
    float progress = get_float("progress");
    // Finished means nothing is drawn, beam included.
    if (progress >= 1 || !draw.texture) return;
    // Not started yet: the plain sprite is drawn as it is, without making fitted pixels or a noise
    // map.
    if (progress <= 0) {
        canvas.draw_texture(draw.texture, draw.dest, draw.options);
        return;
    }
    PixelFit fit;
    if (!fit_pixels(draw, fit)) return;
    auto base = sprite_pixels(canvas, draw, fit);
    if (!base) return;
    char key[48];
    std::snprintf(key, sizeof key, "teleport noise %dx%d", fit.w, fit.h);
    // Made without a texture because it depends on the size alone, so different sprites of one
    // size can share it.
    noise_ = derived_picture(canvas, nullptr, key, [&] { return make_noise_map(fit.w, fit.h); });
    if (!noise_) return;
    draw_pass(canvas, draw, fit, base);
    draw_beam(canvas, fit, progress);
}

void TeleportMaterial::run_pass(const SDL_Surface* source, SDL_Surface* out, const std::vector<Span>& rows,
                                int64_t /*tick*/, Color modulate) {
    // The lower bound keeps some width of glowing edge even for a "beam_size" of 0.
    const float band = std::clamp(get_float("beam_size"), 0.01f, 1.f);
    // Moments below the front (gone) have vanished, and those from there up to edge glow. With a
    // band of 0.1 and progress 0.5 the front is at (0.55 - 0.1) * 255, rounded to 115, and the
    // glow ends at 115 + 25 = 140. Near progress 0 the front is negative, so nothing has vanished
    // yet.
    const float progress = std::clamp(get_float("progress"), 0.f, 1.f);
    // The front runs from just before the first pixel to past the last.
    const int gone = int(std::lround((progress * (1 + band) - band) * 255.f)), edge = gone + int(band * 255.f);
    // The edge takes the item's tint and is then pulled 40% towards white. Its alpha is packed as
    // 0 because each pixel's own alpha is or-ed in later.
    const Color glow = get_color("color", DEFAULT_COLOR) * modulate;
    const uint32_t edge_rgb =
        pack(to_byte(glow.r * 0.6f + 0.4f), to_byte(glow.g * 0.6f + 0.4f), to_byte(glow.b * 0.6f + 0.4f), 0);
    // The item's modulate in 8.8 fixed point; above 1 it brightens, clamped.
    const uint32_t mod[4] = {uint32_t(modulate.r * 256), uint32_t(modulate.g * 256), uint32_t(modulate.b * 256),
                             uint32_t(modulate.a * 256)};
    // With a plain white modulate the remaining pixels are copied as they are, sparing four
    // multiplications each.
    const bool plain = modulate.is_white_opaque();
    // 256 stands for 1.0: a modulate of 0.5 is 128 and turns 200 into 100, while 1.5 is 384 and
    // turns 200 into 300, held at 255.
    auto tinted = [&](uint32_t p, int c) { return std::min(255u, (((p >> (8 * c)) & 255) * mod[c]) >> 8); };
    SDL_Surface* map = noise_->surface();
    for (int y = 0; y < source->h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(row(source, y));
        const uint8_t* n = row(map, y);
        auto* o = reinterpret_cast<uint32_t*>(row(out, y));
        const Span& span = rows[size_t(y)];
        // The picture is kept between passes and may hold another sprite of the same size, so the
        // columns outside the span must be cleared as well.
        std::fill(o, o + span.begin, 0u);
        std::fill(o + span.end, o + source->w, 0u);
        for (int x = span.begin; x < span.end; ++x) {
            // The map has the size of the source, so the same x and y address both.
            int when = n[x * 4];
            uint32_t p = s[x];
            if (when < gone)
                o[x] = 0;
            else if (when < edge)
                o[x] = edge_rgb | tinted(p, 3) << 24;
            else
                o[x] = plain ? p : pack(tinted(p, 0), tinted(p, 1), tinted(p, 2), tinted(p, 3));
        }
    }
}

void TeleportMaterial::draw_beam(Canvas& canvas, const PixelFit& fit, float progress) {
    // The beam flares and fades; its strength is baked in steps (an alpha mod costs more).
    int level = int(std::lround(std::sin(progress * PI) * canvas.modulate().a * BEAM_LEVELS));
    // Near either end of the progress, or on an almost transparent item, the level rounds to 0 and
    // there is no beam. At progress 0.25 and full alpha it is 0.707 * 12, rounded to 8, so the
    // strength is 8 / 12.
    if (level <= 0) return;
    // A sprite 100 pixels wide with "beam_size" 0.1 gets a beam of 20. The minimum of 6 keeps it
    // visible on small sprites.
    int w = std::max(6, int(float(fit.w) * std::clamp(get_float("beam_size"), 0.01f, 1.f) * 2));
    // Taller than the sprite; being centred on it, the beam sticks out by about 15% of the height
    // at each end.
    int h = int(float(fit.h) * 1.3f);
    Color colour = get_color("color", DEFAULT_COLOR);
    // The colour's alpha is left out because make_beam() uses only red, green and blue. The level
    // belongs in the key, as the strength is part of the pixels.
    char key[80];
    std::snprintf(key, sizeof key, "teleport beam %dx%d %02x%02x%02x %d", w, h, colour.r8(), colour.g8(), colour.b8(),
                  level);
    auto beam =
        derived_picture(canvas, nullptr, key, [&] { return make_beam(w, h, colour, float(level) / BEAM_LEVELS); });
    if (!beam) return;
    Vec2 size = fit.to_local({float(w), float(h)});
    DrawTextureOptions options;
    // Adding light brightens what lies beneath and never covers it.
    options.blend = BlendMode::Add;
    // The beam ignores the item's tint (its fade is in the level).
    Color modulate = canvas.modulate();
    canvas.set_item_state(canvas.transform(), WHITE);
    canvas.draw_texture(beam, {fit.dest.center() - size * 0.5f, size}, options);
    canvas.set_item_state(canvas.transform(), modulate);
}

}  // namespace engine
