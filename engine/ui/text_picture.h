#pragma once
// Laid-out text ready to draw: each run's picture (or, for bobbing runs, each
// glyph's cell in a coloured atlas page) fetched once when the text is laid out, so
// that drawing a still label is a handful of texture copies and nothing else.

#include <memory>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace engine {

class Canvas;
class Texture;
class TextTextures;

struct TextLook {
    int font_size = 32;
    Color color = WHITE;  // for spans that set none
    int outline = 0;
    Color outline_color = BLACK;
    float line_spacing = 0;
    // Where each line sits in the width: 0 left, 0.5 centred, 1 right.
    float align = 0;
};

class TextPicture {
public:
    // Lays `text` out wrapped at `wrap_width` (0: no wrapping), aligns its lines in
    // `box_width` (0: the widest line) and fetches its pictures.
    void build(const RichText& text, TextTextures& textures, float wrap_width, float box_width, const TextLook& look);
    void clear();

    // --- reading
    const TextLayout& layout() const { return layout_; }
    // What the content needs: widest line by the height of all lines.
    Vec2 size() const { return layout_.size; }
    bool is_animated() const { return !glyphs_.empty(); }

    // --- drawing at `offset`; `time` in seconds moves the bobbing glyphs
    void draw(Canvas& canvas, Vec2 offset, double time) const;

private:
    struct Piece {
        std::shared_ptr<Texture> texture;
        Vec2 position;
    };
    struct Glyph {
        std::shared_ptr<Texture> page;
        Rect2 source;
        Vec2 position;
        WaveEffect wave;
    };
    struct Bar {
        Rect2 rect;
        Color color;
    };

    TextLayout layout_;
    std::vector<Piece> pieces_;
    std::vector<Glyph> glyphs_;
    std::vector<Bar> bars_;  // underlines of bobbing runs
};

}  // namespace engine
