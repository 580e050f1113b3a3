/*
 * Wraps a librsvg handle: parse creates it and settles a positive size, and render draws it
 * through Cairo into a scratch surface, then converts that to straight-alpha bytes for SDL. A
 * document owns its handle from a successful parse until its destructor.
 */
#include "engine/render/svg_document.h"

#include <librsvg/rsvg.h>

#include <cstdio>

namespace engine {

namespace {

// Cairo keeps premultiplied ARGB in native words; textures keep straight RGBA bytes.
void unpremultiply_into(const uint8_t* src, int src_pitch, SDL_Surface* dst) {
    for (int y = 0; y < dst->h; ++y) {
        auto* in = reinterpret_cast<const uint32_t*>(src + y * src_pitch);
        auto* out = static_cast<uint8_t*>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < dst->w; ++x, out += 4) {
            uint32_t p = in[x];
            uint32_t a = p >> 24;
            // A clear pixel has no colour to recover, and its alpha would divide by zero below.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Adding a / 2 rounds to the nearest value: a stored 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128.
            out[0] = uint8_t((r * 255 + a / 2) / a);
            out[1] = uint8_t((g * 255 + a / 2) / a);
            out[2] = uint8_t((b * 255 + a / 2) / a);
            out[3] = uint8_t(a);
        }
    }
}

}  // namespace

std::unique_ptr<SvgDocument> SvgDocument::parse(std::string_view data, const std::string& label) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), gsize(data.size()), &error);
    if (!handle) {
        std::fprintf(stderr, "BAD SVG: %s: %s\n", label.c_str(), error ? error->message : "unreadable");
        if (error) g_error_free(error);
        return nullptr;
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        // Only a view box: take its size as the document's.
        gboolean has_w, has_h, has_box;
        RsvgLength lw, lh;
        RsvgRectangle box;
        rsvg_handle_get_intrinsic_dimensions(handle, &has_w, &lw, &has_h, &lh, &has_box, &box);
        if (has_box) w = box.width, h = box.height;
    }
    // Also catches a document with neither a pixel size nor a view box, as both sides are then
    // still 0.
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "BAD SVG: %s: no size\n", label.c_str());
        // No SvgDocument owns the handle yet, so it is released by hand.
        g_object_unref(handle);
        return nullptr;
    }
    return std::unique_ptr<SvgDocument>(new SvgDocument(handle, Vec2{float(w), float(h)}));
}

SvgDocument::~SvgDocument() { g_object_unref(static_cast<RsvgHandle*>(handle_)); }

SurfacePtr SvgDocument::render(Vec2 scale, Vec2 origin, int w, int h) const {
    if (w <= 0 || h <= 0) return nullptr;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(target);
    // Cairo applies the later call to a point first, so a point lands at (point - origin) * scale:
    // with origin 10 and scale 2, x = 15 lands on pixel 10.
    cairo_scale(cr, scale.x, scale.y);
    cairo_translate(cr, -origin.x, -origin.y);
    RsvgRectangle viewport{0, 0, size_.x, size_.y};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &error)) {
        std::fprintf(stderr, "BAD SVG: cannot render: %s\n", error ? error->message : "unknown");
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(target);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (out)
        unpremultiply_into(cairo_image_surface_get_data(target), cairo_image_surface_get_stride(target), out.get());
    cairo_surface_destroy(target);
    return out;
}

}  // namespace engine
