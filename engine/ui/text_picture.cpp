/*
 * Turns rich text into lists of things to draw: whole pictures for still runs, single atlas cells
 * for waving ones, and bars for the underlines of the latter. build() replaces all of them, with
 * alignment already in the positions, and draw() adds only the offset and the bob. Colours, sizes
 * and textures are settled in build(), so a change of text, look or locale shows only after
 * another build.
 */
#include "engine/ui/text_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/text_textures.h"

namespace engine {

namespace {
// The markup's wave values in pixels and radians per second: amp=20 bobs 2 px.
constexpr float AMPLITUDE_SCALE = 0.1f;
// Glyphs 50 pixels apart are one radian out of step, so a full wave spans about 314 pixels.
constexpr float PHASE_PER_PIXEL = 1.f / 50;
}  // namespace

void TextPicture::clear() {
    layout_ = {};
    pieces_.clear();
    glyphs_.clear();
    bars_.clear();
}

void TextPicture::build(const RichText& text, TextTextures& textures, float wrap_width, float box_width,
                        const TextLook& look) {
    clear();
    FontLibrary& fonts = textures.fonts();
    LayoutOptions options{look.font_size, wrap_width, look.line_spacing};
    // A copy, because the returned layout is shared through a cache and the runs are moved below.
    // Readers of layout() see the aligned positions.
    layout_ = textures.layout(text, options);
    float box = box_width > 0 ? box_width : layout_.size.x;
    for (const LayoutLine& line : layout_.lines) {
        // A 120 wide line centred in 200 moves by 40. A line wider than the box stays at the left
        // instead of moving out past it.
        float shift = std::max(0.f, box - line.width) * look.align;
        for (size_t r = line.first_run; r < line.first_run + line.run_count; ++r) {
            LayoutRun& run = layout_.runs[r];
            run.position.x += shift;
            Color color = run.style.color.value_or(look.color);
            FontStyle style{run.style.bold, run.style.underline};
            if (!run.style.wave) {
                auto texture = textures.line(run.text, look.font_size, style, color, look.outline, look.outline_color);
                // An outlined picture is larger by the outline on every side; stepping back by
                // that much keeps the letters where they would be without one.
                if (texture)
                    pieces_.push_back({texture, run.position - Vec2{float(look.outline), float(look.outline)}});
                continue;
            }
            GlyphAtlas* atlas = fonts.glyph_atlas(run.face, look.font_size, run.style.bold);
            if (!atlas) continue;
            for (const LayoutGlyph& g : run.glyphs) {
                const AtlasGlyph& cell = atlas->glyph(g.cp);
                // A negative page means there is no cell to draw, and it must not reach the index
                // into pages() below.
                if (cell.page < 0) continue;
                Rect2 source(float(cell.rect.x), float(cell.rect.y), float(cell.rect.w), float(cell.rect.h));
                // The top of the cell is the baseline less the ascent, one height for all glyphs
                // of the run.
                Vec2 at{run.position.x + g.x + float(cell.offset_x), run.baseline - float(atlas->ascent())};
                glyphs_.push_back(
                    {textures.glyph_page(atlas->pages()[size_t(cell.page)], color), source, at, *run.style.wave});
            }
            // Atlas cells carry no underline, so it becomes a bar, which stays still while the
            // glyphs bob. At size 32 it is 2 pixels thick and starts 3 below the baseline.
            if (run.style.underline) {
                float thickness = float(std::max(1, look.font_size / 16));
                bars_.push_back(
                    {{{run.position.x, run.baseline + float(std::max(1, look.font_size / 10))}, {run.width, thickness}},
                     color});
            }
        }
    }
}

void TextPicture::draw(Canvas& canvas, Vec2 offset, double time) const {
    for (const Piece& p : pieces_) canvas.draw_texture(p.texture, Rect2(offset + p.position, p.texture->size()));
    for (const Bar& b : bars_) canvas.draw_rect({offset + b.rect.position, b.rect.size}, b.color);
    for (const Glyph& g : glyphs_) {
        // The phase uses the position within the picture, without `offset`, so moving the control
        // does not disturb the wave.
        float bob = float(std::sin(time * g.wave.frequency + (g.position.x * PHASE_PER_PIXEL))) * g.wave.amplitude *
                    AMPLITUDE_SCALE;
        DrawTextureOptions options;
        options.source = g.source;
        canvas.draw_texture(g.page, Rect2(offset + g.position + Vec2{0, bob}, g.source.size), options);
    }
}

}  // namespace engine
