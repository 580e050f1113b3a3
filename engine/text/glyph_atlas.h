#pragma once
// Single glyphs of one font at one size, rendered on first use into shared pages,
// for text whose glyphs move on their own (a bobbing wave). Each glyph is stored
// as SDL_ttf renders it: a cell as tall as the font, whose top sits `ascent` above
// the baseline and whose left edge sits `offset_x` from the pen position.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

struct AtlasGlyph {
    int page = -1;     // -1: nothing to draw (a space, or a glyph that failed to render)
    SDL_Rect rect{};   // cell inside the page
    int offset_x = 0;  // cell's left edge relative to the pen
    int advance = 0;   // pen movement after this glyph
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(TTF_Font* font);

    // --- glyphs
    const AtlasGlyph& glyph(char32_t cp);
    // Extra pen movement between two glyphs of this font.
    int kerning(char32_t previous, char32_t cp) const;
    int ascent() const { return ascent_; }

    // --- pages: white glyphs on transparent RGBA, drawn with a source rectangle; a page's
    // version grows whenever a glyph is added to it
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    SDL_Rect place(int w, int h);

    TTF_Font* font_;
    int ascent_ = 0;
    int page_size_ = 512;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
};

}  // namespace engine
