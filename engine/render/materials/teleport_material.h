#pragma once
// An object sent away or arriving: the sprite burns away from the top down along a
// ragged noise front with a glowing edge, while a vertical beam of light flares over
// it and fades. "progress" 0 is the whole sprite, 1 nothing at all; the noise map is
// made once per size and shared, the pass runs only while progress moves.
//
// Parameters: "progress" (0..1), "beam_size" (width of the glowing edge, in progress,
// and of the beam, ×2 of the sprite's width), "color" (edge and beam).

#include "engine/render/materials/pixel_pass_material.h"

namespace engine {

class TeleportMaterial : public PixelPassMaterial {
public:
    static constexpr Color DEFAULT_COLOR = Color::rgba8(0x6f, 0xe8, 0xff);

    TeleportMaterial();
    void draw(Canvas& canvas, const MaterialDraw& draw) override;

protected:
    void run_pass(const SDL_Surface* source, SDL_Surface* out, const std::vector<Span>& rows, int64_t tick,
                  Color modulate) override;
    int64_t tick_at(double /*time*/) const override { return 0; }

private:
    void draw_beam(Canvas& canvas, const PixelFit& fit, float progress);

    std::shared_ptr<Texture> noise_;  // the map of the size being drawn
};

}  // namespace engine
