/*
 * Copies a look from the content into a new particle node and hands its ownership to the caller.
 * One-shot and additive blending are fixed here.
 */
#include "game/effects/holo_splash.h"

#include "engine/scene2d/particles2d.h"
#include "game/records/body_content.h"

namespace xenopsy {

std::unique_ptr<engine::Particles2D> make_holo_splash(const HoloSplashLook& look) {
    auto splash = std::make_unique<engine::Particles2D>("HoloSplash");
    splash->amount = look.amount;
    splash->lifetime = look.lifetime;
    splash->one_shot = true;
    splash->explosiveness = look.explosiveness;
    splash->emission_radius = look.emission_radius;
    splash->direction = look.direction;
    splash->spread = look.spread;
    // The look packs pairs into vectors: x and y are minimum and maximum for the velocity, start
    // and end for the scale.
    splash->initial_velocity_min = look.velocity.x;
    splash->initial_velocity_max = look.velocity.y;
    splash->gravity = look.gravity;
    splash->scale_start = look.scale.x;
    splash->scale_end = look.scale.y;
    splash->color_start = look.color_start;
    splash->color_end = look.color_end;
    splash->blend = engine::BlendMode::Add;
    return splash;
}

}  // namespace xenopsy
