#pragma once
// Lays rich text out in lines: word wrap at a width for spaced scripts, breaks
// between any two CJK characters (never before closing or after opening
// punctuation), alignment per paragraph, and the height the content needs. Every
// run carries its position so that a control can draw it, and wave runs also the
// pen position of each glyph so that the control can bob them one by one.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace engine {

class FontLibrary;

struct LayoutOptions {
    int font_size = 32;
    float width = 0;  // wrap width; 0 or less lays every paragraph out on one line
    float line_spacing = 0;
};

struct LayoutGlyph {
    char32_t cp = 0;
    float x = 0;  // pen position relative to the run's left edge
};

// Text of one span in one face, on one line.
struct LayoutRun {
    std::string text;
    int face = 0;
    size_t span = 0;  // index into RichText::spans
    SpanStyle style;
    Vec2 position;  // top-left of the run's line picture (as FontLibrary::render_line draws it)
    float width = 0;
    float baseline = 0;               // y of the line's baseline
    std::vector<LayoutGlyph> glyphs;  // wave runs only
};

struct LayoutLine {
    float y = 0;
    float height = 0;
    float width = 0;
    size_t first_run = 0;
    size_t run_count = 0;
};

struct TextLayout {
    std::vector<LayoutLine> lines;
    std::vector<LayoutRun> runs;
    Vec2 size;  // widest line by the height of all lines: what the content needs
};

TextLayout layout_rich_text(const RichText& text, FontLibrary& fonts, const LayoutOptions& options);

}  // namespace engine
