#pragma once
// What a canvas item draws with. The renderer sets the item's global transform and
// inherited modulate before calling CanvasItem::draw; every shape below is given in
// the item's local coordinates. Implemented by the renderer (window or headless).

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct DrawTextureOptions {
    std::optional<Rect2> source;  // region of the texture, in its pixels; whole texture if unset
    Color modulate = WHITE;       // multiplied with the item's inherited modulate
    bool flip_h = false;
    bool flip_v = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Set by the renderer for the item being drawn.
    const Transform2D& transform() const { return transform_; }
    Color modulate() const { return modulate_; }
    void set_item_state(const Transform2D& t, Color m) { transform_ = t; modulate_ = m; }

    // `dest` is where the texture (or its source region) lands, in local coordinates.
    virtual void draw_texture(const std::shared_ptr<Texture>& texture, Rect2 dest,
                              const DrawTextureOptions& options = {}) = 0;
    virtual void draw_rect(Rect2 rect, Color color, bool filled = true, float width = 1) = 0;
    virtual void draw_line(Vec2 from, Vec2 to, Color color, float width = 1) = 0;
    // A filled convex or concave polygon (triangulated by the renderer).
    virtual void draw_polygon(const std::vector<Vec2>& points, Color color) = 0;
    virtual void draw_polyline(const std::vector<Vec2>& points, Color color, float width = 1, bool closed = false) = 0;
    virtual void draw_circle(Vec2 center, float radius, Color color, bool filled = true, float width = 1) = 0;

    // Clipping in local coordinates, axis aligned after transform; nested clips intersect.
    virtual void push_clip(Rect2 rect) = 0;
    virtual void pop_clip() = 0;

protected:
    Transform2D transform_;
    Color modulate_ = WHITE;
};

}  // namespace engine
