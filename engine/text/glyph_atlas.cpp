/*
 * Packs glyphs into square pages, left to right along shelves that stack downwards. On a miss in
 * glyphs_, glyph measures and renders the character, asks place for a rectangle and copies the
 * cell there. Only the newest page has room tracked, so place and glyph both work on
 * pages_.back().
 */
#include "engine/text/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/texture.h"

namespace engine {

// A font height of 100 asks for 800, so page_size_ doubles once from 512 to 1024; it stops at
// 4096.
GlyphAtlas::GlyphAtlas(TTF_Font* font) : font_(font), ascent_(TTF_FontAscent(font)) {
    // Pages hold a few dozen glyphs even at large sizes.
    int height = TTF_FontHeight(font);
    while (page_size_ < height * 8 && page_size_ < 4096) page_size_ *= 2;
}

SDL_Rect GlyphAtlas::place(int w, int h) {
    // On a page of 512, a cell 20 wide at shelf_x_ 500 would end at 520, so a new shelf starts.
    if (pages_.empty() || shelf_x_ + w > page_size_) {
        shelf_y_ += shelf_h_;
        shelf_x_ = 0;
        shelf_h_ = 0;
    }
    if (pages_.empty() || shelf_y_ + h > page_size_) {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, page_size_, page_size_, 32, SDL_PIXELFORMAT_RGBA32);
        // A zero width tells glyph that there is no place, and the glyph keeps page -1.
        if (!page) return {0, 0, 0, 0};
        SDL_FillRect(page, nullptr, 0);
        auto texture = Texture::from_surface(page);
        if (!texture) return {0, 0, 0, 0};
        pages_.push_back(std::move(texture));
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    SDL_Rect r{shelf_x_, shelf_y_, w, h};
    shelf_x_ += w + 1;  // a gap so that filtering never bleeds a neighbour in
    shelf_h_ = std::max(shelf_h_, h + 1);
    return r;
}

const AtlasGlyph& GlyphAtlas::glyph(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    AtlasGlyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &g.advance) == 0) g.offset_x = std::min(0, minx);
    if (maxx > minx) {
        if (SDL_Surface* cell = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255})) {
            SDL_Rect r = place(std::min(cell->w, page_size_), std::min(cell->h, page_size_));
            if (r.w > 0) {
                SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
                SDL_Rect src{0, 0, r.w, r.h};
                Texture& page = *pages_.back();
                SDL_BlitSurface(cell, &src, page.surface(), &r);
                page.mark_changed();
                g.page = int(pages_.size()) - 1;
                g.rect = r;
            }
            SDL_FreeSurface(cell);
        }
    }
    // Glyphs without a picture are stored too and not tried again. References to unordered_map
    // elements survive later insertions.
    return glyphs_.emplace(cp, g).first->second;
}

int GlyphAtlas::kerning(char32_t previous, char32_t cp) const {
    return TTF_GetFontKerningSizeGlyphs32(font_, previous, cp);
}

}  // namespace engine
