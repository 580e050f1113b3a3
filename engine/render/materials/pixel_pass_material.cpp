#include "engine/render/materials/pixel_pass_material.h"

namespace engine {

void PixelPassMaterial::parameter_changed(const std::string& /*name*/) { ++parameters_version_; }

void PixelPassMaterial::draw_pass(Canvas& canvas, const MaterialDraw& draw, const PixelFit& fit,
                                  const std::shared_ptr<Texture>& base) {
    SDL_Surface* source = base->surface();
    if (!source) return;
    Inputs now{base->id(), parameters_version_, tick_at(draw.time), canvas.modulate()};
    bool same_size = picture_ && picture_->get_width() == source->w && picture_->get_height() == source->h;
    if (!same_size) {
        picture_ = Texture::from_surface(SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!picture_) return;
    }
    if (!same_size || !(now == last_)) {
        run_pass(source, picture_->surface(), now.tick, now.modulate);
        picture_->mark_changed();
        last_ = now;
    }
    canvas.set_item_state(canvas.transform(), WHITE);
    DrawTextureOptions options;
    options.cache_variant = false;
    canvas.draw_texture(picture_, fit.dest, options);
    canvas.set_item_state(canvas.transform(), now.modulate);
}

}  // namespace engine
