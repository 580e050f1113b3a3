/*
 * Draws a line of light around a sprite by measuring how far each pixel lies from its silhouette.
 * draw() converts the width to effect pixels and asks for a shared mask; to build one, the fitted
 * sprite pixels go through make_mask(), which marks the solid ones, gets their distance field and
 * turns distance into alpha. The mask is padded so that the halo fits. The sprite itself is drawn
 * last, over the line, whether or not there is a mask.
 */
#include "engine/render/materials/outline_material.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/materials/derived_pictures.h"
#include "engine/render/materials/pixel_ops.h"
#include "engine/render/materials/sprite_pixels.h"

namespace engine {

using namespace pixel_ops;

namespace {

constexpr uint8_t SOLID = 64;  // alpha from which a pixel counts as part of the silhouette
constexpr float HALO = 0.8f;   // the halo reaches this many line widths beyond the line

// Squared distances along one line, in place (lower envelope of parabolas).
void distance_1d(std::vector<float>& f, int n, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
    // v lists the samples whose parabolas form the envelope, left to right, and parabola v[k] is
    // the lowest from z[k] to z[k + 1]. The buffers are the caller's: d and v need n entries and z
    // needs n + 1, with n at least 1.
    constexpr float INF = std::numeric_limits<float>::infinity();
    int k = 0;
    v[0] = 0, z[0] = -INF, z[1] = INF;
    for (int q = 1; q < n; ++q) {
        // An infinite sample can never be the nearest, and INF - INF below would give NaN.
        if (f[q] == INF) continue;
        while (true) {
            int p = v[k];
            if (f[p] == INF) {  // an empty start: the first finite parabola replaces it
                v[k] = q;
                break;
            }
            // Where the two parabolas cross. With zeros at p = 0 and q = 4 this is (16 - 0) / 8 =
            // 2, halfway between them.
            float s = ((f[q] + float(q * q)) - (f[p] + float(p * p))) / float(2 * q - 2 * p);
            // The new parabola is already lower where the last one would start, so that one is
            // dropped and the crossing is taken again with its predecessor. z[0] is -INF, so the
            // first entry stays.
            if (k > 0 && s <= z[k]) {
                --k;
                continue;
            }
            ++k, v[k] = q, z[k] = s, z[k + 1] = INF;
            break;
        }
    }
    // Only a line without a single finite sample still has an infinite first parabola.
    if (f[v[0]] == INF) {
        for (int q = 0; q < n; ++q) d[q] = INF;
    } else {
        // q only grows, so k only moves forward and the whole line takes linear time.
        k = 0;
        for (int q = 0; q < n; ++q) {
            while (z[k + 1] < float(q)) ++k;
            float dq = float(q - v[k]);
            d[q] = dq * dq + f[v[k]];
        }
    }
    for (int q = 0; q < n; ++q) f[q] = d[q];
}

// Euclidean distance of every pixel of a w×h grid to the nearest marked one.
std::vector<float> distance_field(const std::vector<bool>& marked, int w, int h) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    std::vector<float> grid(size_t(w) * size_t(h));
    // If nothing is marked the whole field stays infinite, which make_mask() turns into zero
    // alpha.
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = marked[i] ? 0.f : INF;
    const size_t n = size_t(std::max(w, h));
    std::vector<float> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    // Columns first, then rows over their results; the values stay squared until the end because
    // squares add up. A marked pixel 3 columns and 4 rows away gives 16 after the columns, 9 + 16
    // = 25 after the rows, and 5 after the root.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[size_t(y)] = grid[size_t(y) * size_t(w) + size_t(x)];
        distance_1d(f, h, d, v, z);
        for (int y = 0; y < h; ++y) grid[size_t(y) * size_t(w) + size_t(x)] = f[size_t(y)];
    }
    for (int y = 0; y < h; ++y) {
        float* line = &grid[size_t(y) * size_t(w)];
        std::copy(line, line + w, f.begin());
        distance_1d(f, w, d, v, z);
        for (int x = 0; x < w; ++x) line[x] = std::sqrt(f[size_t(x)]);
    }
    return grid;
}

// The line and halo around `sprite`'s silhouette, `pad` pixels larger on every side.
SurfacePtr make_mask(SDL_Surface* sprite, int pad, float width, Color colour) {
    int w = sprite->w + 2 * pad, h = sprite->h + 2 * pad;
    std::vector<bool> solid(size_t(w) * size_t(h), false);
    for (int y = 0; y < sprite->h; ++y) {
        const uint8_t* r = row(sprite, y);
        for (int x = 0; x < sprite->w; ++x)
            solid[size_t(y + pad) * size_t(w) + size_t(x + pad)] = r[x * 4 + 3] >= SOLID;
    }
    std::vector<float> distance = distance_field(solid, w, h);
    SurfacePtr mask(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!mask) return nullptr;
    uint8_t cr = colour.r8(), cg = colour.g8(), cb = colour.b8();
    // The line is full up to width - 0.5 and gone at width + 0.5, which softens its edge. The halo
    // fades to nothing at width + halo_width: for width 2 that is 2 + 2.6 = 4.6 pixels.
    float halo_width = width * HALO + 1;
    for (int y = 0; y < h; ++y) {
        uint8_t* r = row(mask.get(), y);
        for (int x = 0; x < w; ++x) {
            float d = distance[size_t(y) * size_t(w) + size_t(x)];
            // Nothing inside: a translucent sprite must not show the line through itself.
            float line = d > 0 ? std::clamp(width + 0.5f - d, 0.f, 1.f) : 0.f;
            float halo = d > 0 ? 0.45f * std::clamp(1 - (d - width) / halo_width, 0.f, 1.f) : 0.f;
            uint8_t* p = r + x * 4;
            p[0] = cr, p[1] = cg, p[2] = cb, p[3] = to_byte(std::max(line, halo * halo) * colour.a);
        }
    }
    return mask;
}

}  // namespace

OutlineMaterial::OutlineMaterial() {
    set_shader_parameter("color", WHITE);
    set_shader_parameter("width", 2.f);
}

void OutlineMaterial::draw(Canvas& canvas, const MaterialDraw& draw) {
    PixelFit fit;
    if (!fit_pixels(draw, fit)) return;
    // From the sprite's units to effect pixels by the mean of both scales, since one mask has a
    // single line width even when the sprite is stretched.
    float width = std::max(0.f, get_float("width")) * (fit.scale.x + fit.scale.y) * 0.5f;
    // Bounds the padding, and with it the mask's size: at 64 the pad is 117 pixels.
    width = std::min(width, 64.f);
    Color colour = get_color("color", WHITE);
    if (width > 0 && colour.a8() > 0) {
        // The distance at which the halo reaches zero, rounded up, so the mask's border never cuts
        // it off: width 2 gives ceil(4.6) = 5.
        int pad = int(std::ceil(width + width * HALO + 1));
        // All that shapes the mask must be in the key. Widths that agree to two decimals share one
        // mask.
        char key[96];
        std::snprintf(key, sizeof key, "outline %.2f %02x%02x%02x%02x ", width, colour.r8(), colour.g8(), colour.b8(),
                      colour.a8());
        auto mask = derived_picture(canvas, draw.texture, key + look_key(draw, fit), [&]() -> SurfacePtr {
            auto pixels = sprite_pixels(canvas, draw, fit);
            return pixels && pixels->surface() ? make_mask(pixels->surface(), pad, width, colour) : nullptr;
        });
        if (mask) {
            // The pad is in effect pixels but the destination is in local units. No flips are
            // passed, because the mask was made from pixels already mirrored.
            Vec2 grow = fit.to_local({float(pad), float(pad)});
            canvas.draw_texture(mask, {fit.dest.position - grow, fit.dest.size + grow * 2});
        }
    }
    canvas.draw_texture(draw.texture, draw.dest, draw.options);
}

}  // namespace engine
