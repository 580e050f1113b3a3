/*
 * Draws a texture inside a control, stretched, tiled or at its own size. get_draw_rect() works out
 * the target rectangle from the control's size, the texture's size and the mode, and draw() fills
 * it, adding a clip or a loop over tiles where the mode needs one. The texture and the expand flag
 * both feed the minimum size, so their setters announce a change of it.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

TextureRect::TextureRect(std::string name, std::shared_ptr<Texture> texture)
    : Control(std::move(name)), texture_(std::move(texture)) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    update_minimum_size();
}

void TextureRect::set_expand(bool on) {
    expand_ = on;
    update_minimum_size();
}

// Expanding gives up the picture's claim to space, so the control may become smaller than its
// texture.
Vec2 TextureRect::get_minimum_size() const { return texture_ && !expand_ ? texture_->size() : Vec2{}; }

Rect2 TextureRect::get_draw_rect() const {
    Vec2 box = get_size();
    Vec2 own = texture_ ? texture_->size() : Vec2{};
    // Guards the divisions below, and the tile loops in draw(), which would never end with a step
    // of zero.
    if (own.x <= 0 || own.y <= 0) return {};
    auto centred = [&](Vec2 s) { return Rect2({std::floor((box.x - s.x) / 2), std::floor((box.y - s.y) / 2)}, s); };
    switch (mode_) {
        case StretchMode::Scale:
        case StretchMode::Tile:
            return {{}, box};
        case StretchMode::Keep:
            return {{}, own};
        case StretchMode::KeepCentered:
            return centred(own);
        case StretchMode::KeepAspect:
        case StretchMode::KeepAspectCentered:
        case StretchMode::KeepAspectCovered: {
            // A 100 x 100 picture in a 200 x 100 box has factors 2 and 1. The smaller shows all of
            // it at 100 x 100; the larger covers the box with 200 x 200, centred at (0, -50).
            float fit = std::min(box.x / own.x, box.y / own.y);
            if (mode_ == StretchMode::KeepAspectCovered) fit = std::max(box.x / own.x, box.y / own.y);
            Vec2 s{std::round(own.x * fit), std::round(own.y * fit)};
            return mode_ == StretchMode::KeepAspect ? Rect2({}, s) : centred(s);
        }
    }
    return {{}, box};
}

void TextureRect::draw(Canvas& canvas) {
    if (!texture_) return;
    DrawTextureOptions options;
    options.flip_h = flip_h_;
    options.flip_v = flip_v_;
    Rect2 rect = get_draw_rect();
    // A covering picture overhangs the box unless the proportions match, so it is cut to the
    // control. The push needs its pop at the end.
    if (mode_ == StretchMode::KeepAspectCovered) canvas.push_clip(Rect2({}, get_size()));
    if (mode_ != StretchMode::Tile) {
        canvas.draw_texture(texture_, rect, options);
    } else {
        // Whole tiles, and the cut ones at the right and bottom edges from part of the picture.
        Vec2 own = texture_->size();
        for (float y = 0; y < rect.size.y; y += own.y)
            for (float x = 0; x < rect.size.x; x += own.x) {
                // The source is cut to the same size as the target, so nothing is scaled: 100 wide
                // tiles across 250 give 100, 100 and 50.
                Vec2 piece{std::min(own.x, rect.size.x - x), std::min(own.y, rect.size.y - y)};
                options.source = Rect2({}, piece);
                canvas.draw_texture(texture_, Rect2({x, y}, piece), options);
            }
    }
    if (mode_ == StretchMode::KeepAspectCovered) canvas.pop_clip();
}

}  // namespace engine
