#pragma once
// What a canvas item draws with. The renderer sets the item's global transform and
// inherited modulate before calling CanvasItem::draw; every shape below is given in
// the item's local coordinates. Implemented by the renderer (window or headless).

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DerivedPictures;
class Texture;

// How a draw combines with what is under it; the software renderer knows no others.
enum class BlendMode { Mix, Add, Multiply, Replace };

struct DrawTextureOptions {
    std::optional<Rect2> source;  // region of the texture, in its units; whole texture if unset
    Color modulate = WHITE;       // multiplied with the item's inherited modulate
    bool flip_h = false;
    bool flip_v = false;
    BlendMode blend = BlendMode::Mix;
    // A tint, scale or flip held over frames is baked into a cached copy (modding every
    // frame is slow in software). Effects drawing many changing pieces turn it off.
    bool cache_variant = true;
};

// A textured (or plain) triangle corner, in local coordinates; uv in 0..1 of the texture.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color = WHITE;  // multiplied with the item's modulate
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Set by the renderer for the item being drawn.
    const Transform2D& transform() const { return transform_; }
    Color modulate() const { return modulate_; }
    void set_item_state(const Transform2D& t, Color m) {
        transform_ = t;
        modulate_ = m;
    }
    // The game clock, in seconds, for effects that move by themselves.
    double time() const { return time_; }
    void set_time(double seconds) { time_ = seconds; }
    // The pictures effects derive from textures, kept by the tree being drawn; null
    // when drawing outside a tree.
    DerivedPictures* derived_pictures() const { return derived_pictures_; }
    void set_derived_pictures(DerivedPictures* pictures) { derived_pictures_ = pictures; }

    // `dest` is where the texture (or its source region) lands, in local coordinates.
    virtual void draw_texture(const std::shared_ptr<Texture>& texture, Rect2 dest,
                              const DrawTextureOptions& options = {}) = 0;
    virtual void draw_rect(Rect2 rect, Color color, bool filled = true, float width = 1) = 0;
    // Many filled rectangles of one colour at once (one call into SDL for them all).
    virtual void draw_rects(const std::vector<Rect2>& rects, Color color) = 0;
    virtual void draw_line(Vec2 from, Vec2 to, Color color, float width = 1) = 0;
    // A filled convex or concave polygon (triangulated by the renderer).
    virtual void draw_polygon(const std::vector<Vec2>& points, Color color) = 0;
    virtual void draw_polyline(const std::vector<Vec2>& points, Color color, float width = 1, bool closed = false) = 0;
    virtual void draw_circle(Vec2 center, float radius, Color color, bool filled = true, float width = 1) = 0;
    // Triangles (three indices each) of a mesh; a null texture fills with the vertex colours.
    virtual void draw_mesh(const std::shared_ptr<Texture>& texture, const std::vector<MeshVertex>& vertices,
                           const std::vector<int>& indices, BlendMode blend = BlendMode::Mix) = 0;

    // Darkens the whole finished view towards black by `amount` (0..1), over everything
    // drawn this frame, whatever comes after; several fades multiply.
    virtual void fade_view(float amount) = 0;

    // Clipping in local coordinates, axis aligned after transform; nested clips intersect.
    virtual void push_clip(Rect2 rect) = 0;
    virtual void pop_clip() = 0;

protected:
    Transform2D transform_;
    Color modulate_ = WHITE;
    double time_ = 0;
    DerivedPictures* derived_pictures_ = nullptr;
};

}  // namespace engine
