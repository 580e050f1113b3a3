#pragma once
// A material whose look is a CPU pass over the sprite's pixels (hologram, teleport).
// The pass writes one picture kept between frames, and runs again only when its
// inputs change: the sprite's pixels, a parameter, the item's modulate, or the clock
// tick the effect moves by. The modulate goes into the pixels, so the renderer blits
// the picture 1:1 with no colour mod (modding each frame would cost more than the pass).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/materials/sprite_pixels.h"

namespace engine {

class PixelPassMaterial : public Material {
public:
    // The columns [begin, end) of a row of the sprite's pixels that are not fully transparent.
    struct Span {
        int begin = 0, end = 0;
    };

protected:
    // Rewrites all of `out` (the size of `source`) for clock tick `tick`; outside
    // `rows[y]` the source is transparent.
    virtual void run_pass(const SDL_Surface* source, SDL_Surface* out, const std::vector<Span>& rows, int64_t tick,
                          Color modulate) = 0;
    // The tick the look depends on at `time` (the same tick draws the same picture).
    virtual int64_t tick_at(double time) const = 0;

    // Runs the pass if needed and draws its picture on `fit.dest`.
    void draw_pass(Canvas& canvas, const MaterialDraw& draw, const PixelFit& fit, const std::shared_ptr<Texture>& base);
    void parameter_changed(const std::string& name) override;

private:
    struct Inputs {
        uint64_t base = 0;
        uint64_t parameters = 0;
        int64_t tick = 0;
        Color modulate;
        bool operator==(const Inputs&) const = default;
    };
    std::shared_ptr<Texture> picture_;
    std::vector<Span> rows_;  // of the last source
    Inputs last_;
    uint64_t parameters_version_ = 1;
};

}  // namespace engine
