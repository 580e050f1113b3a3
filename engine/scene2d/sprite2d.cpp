/*
 * Works out where a sprite's picture lies and draws it there, through the material when one is
 * set. With a region enabled, its size also sets the destination size, so the cut-out is drawn
 * unstretched.
 */
#include "engine/scene2d/sprite2d.h"

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

Rect2 Sprite2D::get_rect() const {
    if (!texture_) return {};
    Vec2 size = region_enabled_ ? region_rect_.size : texture_->size();
    // A centred 32 by 16 picture with offset (4, 0) starts at (-12, -8).
    Vec2 position = centered_ ? offset_ - size * 0.5f : offset_;
    return {position, size};
}

void Sprite2D::draw(Canvas& canvas) {
    if (!texture_) return;
    DrawTextureOptions options;
    if (region_enabled_) options.source = region_rect_;
    options.flip_h = flip_h_;
    options.flip_v = flip_v_;
    Rect2 dest = get_rect();
    if (material)
        material->draw(canvas, {texture_, dest, options, canvas.transform(), canvas.modulate(), canvas.time()});
    else
        canvas.draw_texture(texture_, dest, options);
}

}  // namespace engine
