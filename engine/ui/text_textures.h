#pragma once
// The text pictures controls draw: a label asks for its lines when its text changes
// and draws the same textures every frame after, so a still screen renders no text.
// Plain lines come from the font library's cache; outlined ones, with the outline
// baked in, and glyph pages in a colour (for bobbing text) are kept here. One per
// tree, with the tree's font library; it follows the tree's translation, whose
// locale picks the CJK forms of the fallback chain.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/signal.h"
#include "engine/text/font_library.h"
#include "engine/text/text_cache.h"
#include "engine/text/text_layout.h"

namespace engine {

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
    // An atlas page with its white glyphs in `color`; refreshed when glyphs are added to it.
    std::shared_ptr<Texture> glyph_page(const std::shared_ptr<Texture>& page, Color color);

    // --- layouts, remembered by text, style, size, width and the fallback chain: a label
    // rebuilt with the same text lays it out once
    const TextLayout& layout(const RichText& text, const LayoutOptions& options);

    // --- locale: text laid out before a change may have taken the wrong faces
    void follow(Translation& translation);
    uint64_t generation() const { return generation_; }
    // Pictures made so far (benchmarks and tests read it to see re-rendering).
    uint64_t made() const { return fonts_.line_cache().made() + lines_made_ + pages_made_; }

private:
    struct Page {
        uint64_t version = 0;
        std::shared_ptr<Texture> texture;
    };

    FontLibrary& fonts_;
    // One cache per outline look.
    std::map<std::pair<int, uint32_t>, TextCache<std::shared_ptr<Texture>>> outlined_;
    std::map<std::pair<uint64_t, uint32_t>, Page> pages_;  // by page texture id and colour
    uint64_t lines_made_ = 0;
    uint64_t pages_made_ = 0;
    // Forgotten all at once when full.
    static constexpr size_t MAX_LAYOUTS = 4096;
    std::unordered_map<std::string, TextLayout> layouts_;
    uint64_t generation_ = 1;
    bool following_ = false;
    ScopedConnection locale_connection_;
};

}  // namespace engine
