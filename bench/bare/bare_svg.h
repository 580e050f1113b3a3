#pragma once
// The bare way to show an SVG: librsvg at the picture's own size into a cairo surface,
// its premultiplied ARGB uploaded as it is. What the game's pictures are measured against.
#include <SDL.h>
#include <librsvg/rsvg.h>

#include <vector>

inline SDL_Texture* bare_svg_texture(SDL_Renderer* renderer, const char* file) {
    RsvgHandle* handle = rsvg_handle_new_from_file(file, nullptr);
    if (!handle) return nullptr;
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) w = h = 256;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w + 0.5), int(h + 0.5));
    cairo_t* cr = cairo_create(target);
    RsvgRectangle viewport{0, 0, w, h};
    rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(target), cairo_image_surface_get_stride(target));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    cairo_surface_destroy(target);
    g_object_unref(handle);
    return texture;
}

// Clears the canvas and draws every texture at the corner, unscaled.
inline void bare_frame(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (SDL_Texture* t : textures) {
        SDL_Rect at{0, 0, 0, 0};
        if (t && SDL_QueryTexture(t, nullptr, nullptr, &at.w, &at.h) == 0) SDL_RenderCopy(renderer, t, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
}
