// The Canvas half of the renderer: textures by the cheapest path the transform
// allows, and flat shapes as SDL geometry.
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/triangulate.h"

namespace engine {

namespace {

// The smallest axis scale still drawn and, relative to the axes' lengths, the leeway within which
// they count as perpendicular.
constexpr float EPS = 1e-4f;

SDL_BlendMode sdl_blend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Replace:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Mix:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Red is in the top byte and alpha in the lowest, which the fading test in draw_texture relies on.
// Opaque white is 0xffffffff.
uint32_t rgba_bytes(Color c) { return uint32_t(c.r8()) << 24 | c.g8() << 16 | c.b8() << 8 | c.a8(); }

SDL_Color sdl_color(Color c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

// Sizes multiplied by a scale seldom come out exact, so a thousandth of a pixel is let pass.
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

void Renderer::copy_with_mods(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle,
                              SDL_RendererFlip flip, Color tint, BlendMode blend) {
    // Expects the texture with its modulation at 255: a neutral tint sets nothing, and the reset
    // at the end goes back to 255 rather than to a saved value.
    bool colour = tint.r8() != 255 || tint.g8() != 255 || tint.b8() != 255;
    bool alpha = tint.a8() != 255;
    bool straight = angle == 0 && flip == SDL_FLIP_NONE;
    if (colour) SDL_SetTextureColorMod(texture, tint.r8(), tint.g8(), tint.b8());
    if (alpha) SDL_SetTextureAlphaMod(texture, tint.a8());
    // An opaque upload is copied as it is; a see-through tint or a turn needs blending.
    SDL_BlendMode own = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &own);
    SDL_BlendMode mode = sdl_blend(blend);
    // Only a Mix draw may drop to a plain copy, since Add and Multiply need the destination even
    // for an opaque texture. A flip also counts as not straight and keeps the blending.
    if (mode == SDL_BLENDMODE_BLEND && own == SDL_BLENDMODE_NONE && !alpha && straight) mode = SDL_BLENDMODE_NONE;
    if (mode != own) SDL_SetTextureBlendMode(texture, mode);
    if (straight) {
        // Whole pixels keep the software renderer on its unscaled blit.
        SDL_Rect d{int(dest.x), int(dest.y), int(dest.w), int(dest.h)};
        SDL_RenderCopy(renderer_, texture, source, &d);
    } else {
        // The null centre makes SDL turn the picture about the middle of dest, which is why
        // draw_texture lays a turned rectangle around its centre.
        SDL_RenderCopyExF(renderer_, texture, source, &dest, angle, nullptr, flip);
    }
    // Uploads are shared by every item drawing the texture: leave them as found.
    if (colour) SDL_SetTextureColorMod(texture, 255, 255, 255);
    if (alpha) SDL_SetTextureAlphaMod(texture, 255);
    if (mode != own) SDL_SetTextureBlendMode(texture, own);
}

// Sorts the draw into one of four paths: a sheared transform goes to a mesh; a scaled, tinted,
// flipped or turned picture to a cached bake where the options allow it; a whole picture that only
// fades to a faded copy; the rest to the base upload. When the cache returns null for a bake or a
// faded copy, the draw falls through to the next path.
void Renderer::draw_texture(const std::shared_ptr<Texture>& texture, Rect2 dest, const DrawTextureOptions& options) {
    if (!texture || clipped_out()) return;
    Color tint = modulate_ * options.modulate;
    if (tint.a8() == 0) return;
    Rect2 source = options.source.value_or(Rect2{{}, texture->size()});
    if (source.size.x <= 0 || source.size.y <= 0) return;
    const Transform2D& t = transform_;
    float sx = t.x.length(), sy = t.y.length();
    if (sx < EPS || sy < EPS) return;
    // The dot product is sx * sy times the cosine of the angle between the axes, so dividing out
    // the lengths makes the test independent of scale. Axes off a right angle are a shear, which a
    // turned rectangle cannot show.
    if (std::fabs(t.x.dot(t.y)) > EPS * sx * sy) {
        draw_texture_skewed(texture, dest, source, options);
        return;
    }
    bool flip_h = options.flip_h, flip_v = options.flip_v;
    // A negative size means a mirrored picture: the rectangle is turned the right way round and
    // the flip toggled, not set, so that two mirrors cancel. A position of 100 with width -40
    // becomes 60 with width 40.
    if (dest.size.x < 0) dest = {{dest.end().x, dest.position.y}, {-dest.size.x, dest.size.y}}, flip_h = !flip_h;
    if (dest.size.y < 0) dest = {{dest.position.x, dest.end().y}, {dest.size.x, -dest.size.y}}, flip_v = !flip_v;
    // A rotation, a scale and maybe a mirror: mirrors become flips, half turns too.
    if (t.determinant() < 0) flip_v = !flip_v;
    // Read from the x axis alone, after a mirror has been booked as a vertical flip. Scaling x by
    // -1 shows how they combine: the negative determinant toggles flip_v, the angle of 180 then
    // toggles both flips, and only flip_h is left.
    double angle = std::atan2(t.x.y, t.x.x) * 180.0 / PI;
    if (std::fabs(angle) < 1e-3) angle = 0;
    if (std::fabs(std::fabs(angle) - 180) < 1e-3) angle = 0, flip_h = !flip_h, flip_v = !flip_v;

    float w = dest.size.x * sx, h = dest.size.y * sy;
    Vec2 centre = t.xform(dest.center());
    SDL_FRect pixels;
    if (angle == 0) {
        // Both edges are rounded and the size is their difference, so neighbours sharing an edge
        // neither gap nor overlap: 10.4 to 20.6 becomes 10 to 21, and the next one starts at 21.
        float x0 = std::round(centre.x - w / 2), y0 = std::round(centre.y - h / 2);
        pixels = {x0, y0, std::round(centre.x + w / 2) - x0, std::round(centre.y + h / 2) - y0};
    } else {
        // A turned picture has no edges on the pixel grid, so only its size is rounded and its
        // centre stays exact, which keeps a slow rotation from jittering.
        pixels = {centre.x - std::round(w) / 2, centre.y - std::round(h) / 2, std::round(w), std::round(h)};
    }
    if (pixels.w < 1 || pixels.h < 1) return;

    // The raster that holds the source at about the drawn scale.
    int bucket = Texture::scale_bucket(std::max(pixels.w / source.size.x, pixels.h / source.size.y));
    // The source rectangle is in the texture's own units, so for a vector texture it has to be
    // scaled to the raster picked by the bucket. Other textures are read at their own size.
    float raster_scale = texture->is_vector() ? Texture::bucket_scale(bucket) : 1.f;
    Rect2 src{source.position * raster_scale, source.size * raster_scale};
    SDL_Rect src_px{int(std::round(src.position.x)), int(std::round(src.position.y)), int(std::round(src.size.x)),
                    int(std::round(src.size.y))};
    bool whole_pixels = near(src.size.x, pixels.w) && near(src.size.y, pixels.h);
    bool plain = rgba_bytes(tint) == 0xffffffff && !flip_h && !flip_v;
    SDL_RendererFlip flip = SDL_RendererFlip((flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0));

    // A plain 1:1 draw gains nothing from a bake and goes on to the base upload.
    if (!(plain && whole_pixels && angle == 0) && options.cache_variant) {
        // Angles are held to a hundredth of a degree, so a still sprite keeps its bake.
        float degrees = float(std::round(angle * 100) / 100);
        // Holds what changes the baked pixels. Position and blend mode are left out, as they apply
        // at the copy, so a moving sprite keeps its bake. Anything new that alters the pixels has
        // to join the key, or different looks would share one bake.
        VariantKey key{source, int(pixels.w), int(pixels.h), flip_h, flip_v, rgba_bytes(tint), degrees};
        if (SDL_Texture* baked = cache_->variant(texture, key)) {
            int bw = 0, bh = 0;
            SDL_QueryTexture(baked, nullptr, nullptr, &bw, &bh);
            SDL_FRect box{std::round(centre.x - bw / 2.f), std::round(centre.y - bh / 2.f), float(bw), float(bh)};
            // Flip, tint and turn go in neutral because the key already asked for them; passing
            // them again would apply them twice. An unturned bake lands on the rounded rectangle,
            // a turned one in a box of the bake's own size about the same centre.
            copy_with_mods(baked, nullptr, degrees == 0 ? pixels : box, 0, SDL_FLIP_NONE, WHITE, options.blend);
            return;
        }
    }
    // A picture only fading: SDL's alpha-modded blit is its slowest; a copy faded once a frame is not.
    // Only a whole picture: fading a sheet for one of its cells costs the whole sheet.
    bool whole_picture = near(src.position.x, 0) && near(src.position.y, 0) &&
                         near(src.size.x, std::round(texture->size().x * raster_scale)) &&
                         near(src.size.y, std::round(texture->size().y * raster_scale));
    // Setting the low byte hides alpha, so the first test asks only that red, green and blue are
    // full: 0xffffff80 passes.
    bool fading = (rgba_bytes(tint) | 0xff) == 0xffffffff && tint.a8() != 255 && flip == SDL_FLIP_NONE && angle == 0 &&
                  whole_pixels && whole_picture && options.blend == BlendMode::Mix;
    if (fading)
        if (SDL_Texture* faded = cache_->faded(texture, bucket, tint.a8())) {
            // The alpha is already in the faded copy, hence WHITE.
            copy_with_mods(faded, &src_px, pixels, 0, SDL_FLIP_NONE, WHITE, options.blend);
            return;
        }
    // The last path, with tint, flips and turn applied while copying. If the cache has no upload
    // to give, nothing is drawn.
    if (SDL_Texture* base = cache_->base(texture, bucket))
        copy_with_mods(base, &src_px, pixels, angle, flip, tint, options.blend);
}

void Renderer::draw_texture_skewed(const std::shared_ptr<Texture>& texture, Rect2 dest, Rect2 source,
                                   const DrawTextureOptions& options) {
    Vec2 size = texture->size();
    // Texture coordinates are shares of the whole picture, so they hold for a raster of any scale:
    // 64 to 128 in a width of 256 is 0.25 to 0.5.
    float u0 = source.position.x / size.x, u1 = source.end().x / size.x;
    float v0 = source.position.y / size.y, v1 = source.end().y / size.y;
    // Swapping coordinates mirrors the picture while the corners stay put. A negative dest needs
    // no such step, as its corners simply come out in reverse order.
    if (options.flip_h) std::swap(u0, u1);
    if (options.flip_v) std::swap(v0, v1);
    Color c = options.modulate;  // the item's modulate is applied by draw_mesh
    std::vector<MeshVertex> quad{{dest.position, {u0, v0}, c},
                                 {{dest.end().x, dest.position.y}, {u1, v0}, c},
                                 {dest.end(), {u1, v1}, c},
                                 {{dest.position.x, dest.end().y}, {u0, v1}, c}};
    draw_mesh(texture, quad, {0, 1, 2, 0, 2, 3}, options.blend);
}

void Renderer::draw_mesh(const std::shared_ptr<Texture>& texture, const std::vector<MeshVertex>& vertices,
                         const std::vector<int>& indices, BlendMode blend) {
    if (clipped_out() || vertices.empty() || indices.size() < 3) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    for (const MeshVertex& v : vertices) {
        // The vertices are transformed and tinted here because SDL_RenderGeometry takes finished
        // pixels and colours. Callers therefore pass local points and colours without the item's
        // modulate.
        Vec2 p = transform_.xform(v.position);
        out.push_back({{p.x, p.y}, sdl_color(v.color * modulate_), {v.uv.x, v.uv.y}});
    }
    SDL_Texture* sdl = nullptr;
    SDL_BlendMode own = SDL_BLENDMODE_BLEND;
    if (texture) {
        // The longer axis decides, so a mesh stretched one way still gets a raster fine enough for
        // that direction.
        float scale = std::max(transform_.x.length(), transform_.y.length());
        sdl = cache_->base(texture, Texture::scale_bucket(scale));
        if (!sdl) return;
        SDL_GetTextureBlendMode(sdl, &own);
        SDL_SetTextureBlendMode(sdl, sdl_blend(blend));
    } else {
        // Without a texture, SDL takes the blending of geometry from the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(blend));
    }
    SDL_RenderGeometry(renderer_, sdl, out.data(), int(out.size()), indices.data(), int(indices.size()));
    if (sdl) SDL_SetTextureBlendMode(sdl, own);
}

bool Renderer::pixel_rect(Rect2 local, SDL_FRect& out) const {
    const Transform2D& t = transform_;
    // The test is exact, so only shifts, scales and mirrors pass; even a quarter turn is refused
    // and goes through triangles. On false, out is not written.
    if (t.x.y != 0 || t.y.x != 0) return false;
    Vec2 a = t.xform(local.position), b = t.xform(local.end());
    // The minimum and absolute values set a mirrored or negative rectangle upright.
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

void Renderer::fill_triangles(const std::vector<Vec2>& points, const std::vector<int>& indices, Color color) {
    std::vector<MeshVertex> mesh;
    mesh.reserve(points.size());
    // The colour goes on unmodulated, since draw_mesh multiplies it by modulate_; doing so here
    // too would tint twice.
    for (Vec2 p : points) mesh.push_back({p, {}, color});
    draw_mesh(nullptr, mesh, indices);
}

void Renderer::draw_rect(Rect2 rect, Color color, bool filled, float width) {
    if (clipped_out()) return;
    // The modulated colour serves the alpha test and the direct SDL fill. The triangle and outline
    // paths below get the plain color, because they modulate it themselves.
    Color c = color * modulate_;
    if (c.a8() == 0) return;
    SDL_FRect px;
    if (filled && pixel_rect(rect, px)) {
        // Blending an opaque colour gives the same pixels, at ten times the cost in software.
        SDL_SetRenderDrawBlendMode(renderer_, c.a8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), c.a8());
        SDL_RenderFillRectF(renderer_, &px);
        return;
    }
    // The corners run around the edge in order, which both the two triangles and the closed
    // outline need.
    std::vector<Vec2> corners{
        rect.position, {rect.end().x, rect.position.y}, rect.end(), {rect.position.x, rect.end().y}};
    if (filled)
        fill_triangles(corners, {0, 1, 2, 0, 2, 3}, color);
    else
        draw_polyline(corners, color, width, true);
}

void Renderer::draw_rects(const std::vector<Rect2>& rects, Color color) {
    if (clipped_out() || rects.empty()) return;
    Color c = color * modulate_;
    if (c.a8() == 0) return;
    // All rectangles are converted before anything is drawn, so falling back to draw_rect cannot
    // paint some of them twice. The rest go to SDL in a single call.
    std::vector<SDL_FRect> pixels(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!pixel_rect(rects[i], pixels[i])) {
            // Turned: each one its own pair of triangles.
            for (const Rect2& r : rects) draw_rect(r, color);
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), c.a8());
    SDL_RenderFillRectsF(renderer_, pixels.data(), int(pixels.size()));
}

void Renderer::draw_line(Vec2 from, Vec2 to, Color color, float width) { draw_polyline({from, to}, color, width); }

void Renderer::draw_polygon(const std::vector<Vec2>& points, Color color) {
    if (clipped_out() || points.size() < 3) return;
    // Should the triangulation yield no triangle, draw_mesh returns without drawing.
    fill_triangles(points, triangulate_polygon(points), color);
}

void Renderer::draw_polyline(const std::vector<Vec2>& points, Color color, float width, bool closed) {
    if (clipped_out() || points.size() < 2) return;
    Color c = color * modulate_;
    if (c.a8() == 0) return;
    float scale = std::max(transform_.x.length(), transform_.y.length());
    // The width on screen decides: a width of 1 stays an SDL line at scale 1, but at scale 2 it
    // covers 2 pixels and is built from quads.
    if (width * scale > 1.5f) {
        draw_thick_polyline(points, color, width, closed);
        return;
    }
    std::vector<SDL_FPoint> px;
    for (Vec2 p : points) {
        Vec2 q = transform_.xform(p);
        px.push_back({q.x, q.y});
    }
    if (closed) px.push_back(px.front());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), c.a8());
    SDL_RenderDrawLinesF(renderer_, px.data(), int(px.size()));
}

void Renderer::draw_thick_polyline(const std::vector<Vec2>& points, Color color, float width, bool closed) {
    // Each segment a quad, stretched by half the width at both ends so corners close.
    std::vector<Vec2> quads;
    std::vector<int> indices;
    // An open line of n points has n - 1 segments; a closed one has n, the last wrapping to the
    // first point through the modulo below.
    size_t n = points.size(), segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n];
        Vec2 dir = (b - a).normalized();
        // Two equal points give no direction to widen along, so the segment is left out.
        if (dir == Vec2{}) continue;
        // From (0, 0) to (10, 0) with width 4, side is (0, 2) and along is (2, 0): the quad spans
        // x from -2 to 12 and y from -2 to 2. The free ends of an open line are lengthened too.
        Vec2 side = Vec2{-dir.y, dir.x} * (width / 2), along = dir * (width / 2);
        // Counted from the corners stored so far and not from i, because skipped segments add
        // none.
        int base = int(quads.size());
        quads.insert(quads.end(), {a - along + side, b + along + side, b + along - side, a - along - side});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    fill_triangles(quads, indices, color);
}

void Renderer::draw_circle(Vec2 center, float radius, Color color, bool filled, float width) {
    if (clipped_out() || radius <= 0) return;
    float pixels = radius * std::max(transform_.x.length(), transform_.y.length());
    // About one segment per pixel of radius on screen, within limits: a radius of 5 gets 16, 40
    // gets 40 and 500 gets 128.
    int segments = std::clamp(int(pixels), 16, 128);
    std::vector<Vec2> ring;
    for (int i = 0; i < segments; ++i) {
        double a = 2 * PI * i / segments;
        // The ring stays in local units and is transformed later with the rest, so an uneven scale
        // turns it into an ellipse.
        ring.push_back(center + Vec2{float(std::cos(a)), float(std::sin(a))} * radius);
    }
    if (!filled) {
        draw_polyline(ring, color, width, true);
        return;
    }
    std::vector<int> fan;
    // A fan from the first point fills the ring because it is convex; 16 points make 14 triangles.
    for (int i = 1; i + 1 < segments; ++i) fan.insert(fan.end(), {0, i, i + 1});
    fill_triangles(ring, fan, color);
}

}  // namespace engine
