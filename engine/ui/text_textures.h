#pragma once
// Text as textures the renderer can draw, kept by what they show: a label asks for
// its lines when its text changes and draws the same pictures every frame after,
// so a still screen renders no text at all. Outlines are baked into the picture.
// Glyph pages of the fonts' atlases come as coloured textures for bobbing text.
// One per tree (with the tree's font library); it follows the tree's translation,
// whose locale picks the CJK forms of the fallback chain.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/signal.h"
#include "engine/text/font_library.h"
#include "engine/text/text_cache.h"

namespace engine {

class GlyphAtlas;
class SceneTree;
class Texture;
class Translation;

class TextTextures {
public:
    explicit TextTextures(FontLibrary& fonts) : fonts_(fonts) {}

    // The tree's, made on first use along with a font library when the tree has none.
    static TextTextures& of(SceneTree& tree);
    FontLibrary& fonts() { return fonts_; }

    // --- pictures; null for empty text
    // One line in one colour, with `outline` pixels of `outline_color` baked around it
    // (the picture is then that much larger on every side).
    std::shared_ptr<Texture> line(std::string_view text, int size, FontStyle style, Color color, int outline = 0,
                                  Color outline_color = BLACK);
    // Page `page` of an atlas with its white glyphs in `color`; refreshed when the atlas grows.
    std::shared_ptr<Texture> glyph_page(GlyphAtlas& atlas, int page, Color color);

    // --- locale: text laid out before a change may have taken the wrong faces
    void follow(Translation& translation);
    uint64_t generation() const { return generation_; }
    // Pictures made so far (benchmarks and tests read it to see re-rendering).
    uint64_t made() const { return lines_made_ + pages_made_; }

private:
    struct Page {
        uint64_t version = 0;
        std::shared_ptr<Texture> texture;
    };

    FontLibrary& fonts_;
    // One cache per outline look, most often the single "no outline" one.
    std::map<std::pair<int, uint32_t>, TextCache<std::shared_ptr<Texture>>> lines_;
    std::map<std::tuple<const GlyphAtlas*, int, uint32_t>, Page> pages_;
    uint64_t lines_made_ = 0;
    uint64_t pages_made_ = 0;
    uint64_t generation_ = 1;
    bool following_ = false;
    ScopedConnection locale_connection_;
};

}  // namespace engine
