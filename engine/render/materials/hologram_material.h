#pragma once
// Marks what is not really there (a severed limb, a tag's emblem): the sprite turned
// into translucent cyan light with scanlines crawling down it, a brighter band
// sweeping through, hashed grain, torn rows and a flickering alpha, all moved by the
// game clock. Rewritten on the CPU at most 30 times a second.
//
// Parameters: "speed" (how fast lines and band move), "alpha" (opacity),
// "noise_amount" (grain, flicker and torn rows, 0..1), "effect_factor" (strength of
// the band's glow and of the tears), "color1" (the tint), "color2" (the glow colour).

#include "engine/render/materials/pixel_pass_material.h"

namespace engine {

class HologramMaterial : public PixelPassMaterial {
public:
    static constexpr int TICKS_PER_SECOND = 30;
    static constexpr Color DEFAULT_TINT = Color::rgba8(0x48, 0xc6, 0xc9);

    HologramMaterial();
    void draw(Canvas& canvas, const MaterialDraw& draw) override;

protected:
    void run_pass(const SDL_Surface* source, SDL_Surface* out, const std::vector<Span>& rows, int64_t tick,
                  Color modulate) override;
    int64_t tick_at(double time) const override;
};

}  // namespace engine
