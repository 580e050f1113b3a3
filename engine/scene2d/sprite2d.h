#pragma once
// A picture placed in the world: a texture (or a region of it) around the node's
// origin, optionally mirrored, optionally drawn through a material.

#include <memory>

#include "engine/scene2d/node2d.h"

namespace engine {

class Material;
class Texture;

class Sprite2D : public Node2D {
public:
    explicit Sprite2D(std::string name = "Sprite2D") : Node2D(std::move(name)) {}

    // --- picture
    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    // --- placement: centred on the origin by default, then shifted by the offset
    bool is_centered() const { return centered_; }
    void set_centered(bool centered) { centered_ = centered; }
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool flip) { flip_h_ = flip; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    // --- region: draw only this rectangle of the texture (texture units)
    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool enabled) { region_enabled_ = enabled; }
    Rect2 get_region_rect() const { return region_rect_; }
    void set_region_rect(Rect2 rect) { region_rect_ = rect; }

    // Where the picture lies in local coordinates (empty without a texture).
    Rect2 get_rect() const;

    // Drawn instead of the plain picture when set.
    std::shared_ptr<Material> material;

    void draw(Canvas& canvas) override;

private:
    std::shared_ptr<Texture> texture_;
    bool centered_ = true;
    Vec2 offset_;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
    Rect2 region_rect_;
};

}  // namespace engine
