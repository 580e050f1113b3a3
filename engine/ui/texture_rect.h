#pragma once
// A picture fitted to a control's rectangle by a stretch mode.

#include <memory>

#include "engine/ui/control.h"

namespace engine {

class Texture;

enum class StretchMode {
    Scale,               // fills the rectangle, aspect lost
    Tile,                // repeated at its own size from the top-left
    Keep,                // own size at the top-left
    KeepCentered,        // own size in the middle
    KeepAspect,          // as large as fits, aspect kept, at the top-left
    KeepAspectCentered,  // the same, in the middle
    KeepAspectCovered,   // covers the rectangle, aspect kept, the overflow clipped
};

class TextureRect : public Control {
public:
    explicit TextureRect(std::string name = "TextureRect", std::shared_ptr<Texture> texture = nullptr);

    void set_texture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_stretch_mode(StretchMode mode) { mode_ = mode; }
    StretchMode get_stretch_mode() const { return mode_; }
    // Without expand the control is never smaller than its picture.
    void set_expand(bool on);
    void set_flip_h(bool on) { flip_h_ = on; }
    void set_flip_v(bool on) { flip_v_ = on; }

    // Where the picture lands in local coordinates (for Tile: the whole rectangle).
    Rect2 get_draw_rect() const;

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;

private:
    std::shared_ptr<Texture> texture_;
    StretchMode mode_ = StretchMode::Scale;
    bool expand_ = false;
    bool flip_h_ = false, flip_v_ = false;
};

}  // namespace engine
