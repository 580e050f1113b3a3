#pragma once
// An effect a sprite can carry instead of being drawn plainly: hologram, teleport,
// outline, wind … There are no GPU shaders here, so each effect is a subclass that
// draws with what the canvas offers: streaming textures it rewrites on the CPU (bump
// the texture's version), additive and multiplied draws, precomputed masks, meshes
// and strips of the source. Parameters are named, as content and tweens address them.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace engine {

class Texture;

using ShaderValue = std::variant<float, Color, Vec2>;

// What the sprite would have drawn, handed to the effect.
struct MaterialDraw {
    std::shared_ptr<Texture> texture;
    Rect2 dest;                  // local coordinates
    DrawTextureOptions options;  // the sprite's region and flips
    Transform2D transform;       // the item's global transform (also canvas.transform())
    Color modulate;              // the item's inherited modulate (also canvas.modulate())
    double time = 0;             // game clock, seconds
};

class Material {
public:
    virtual ~Material() = default;

    // --- named parameters ("alpha", "progress", "color1" …)
    void set_shader_parameter(const std::string& name, float value) { set(name, value); }
    void set_shader_parameter(const std::string& name, double value) { set(name, float(value)); }
    void set_shader_parameter(const std::string& name, Color value) { set(name, value); }
    void set_shader_parameter(const std::string& name, Vec2 value) { set(name, value); }
    std::optional<ShaderValue> get_shader_parameter(const std::string& name) const;
    // Typed reads; `fallback` when unset or of another type.
    float get_float(const std::string& name, float fallback = 0) const;
    Color get_color(const std::string& name, Color fallback = WHITE) const;
    Vec2 get_vec2(const std::string& name, Vec2 fallback = {}) const;

    // --- drawing, called in place of the sprite's plain draw
    virtual void draw(Canvas& canvas, const MaterialDraw& draw) = 0;

protected:
    // A parameter changed (effects that precompute from it refresh here).
    virtual void parameter_changed(const std::string& /*name*/) {}

private:
    void set(const std::string& name, ShaderValue value);
    std::unordered_map<std::string, ShaderValue> parameters_;
};

}  // namespace engine
