/*
 * Simulates short-lived particles on the CPU and draws them as textured quads. Each process call
 * moves the live particles, drops the expired ones, spawns those that fell due in the elapsed
 * time, and then checks whether a one-shot burst has ended. Emission runs on a cycle clock and an
 * emitted count, which set_emitting resets at each start.
 */
#include "engine/scene2d/particles2d.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/materials/derived_pictures.h"
#include "engine/render/materials/pixel_ops.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

SurfacePtr make_dot() {
    const int n = Particles2D::DOT_SIZE;
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32));
    if (!dot) return nullptr;
    for (int y = 0; y < n; ++y) {
        uint8_t* row = pixel_ops::row(dot.get(), y);
        for (int x = 0; x < n; ++x) {
            float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            float falloff = std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy));
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            // Smoothstep turns the linear falloff into alpha with a soft centre and rim: 0.5 gives
            // 0.25 * 2 = 0.5, and corners beyond the radius stay at 0.
            row[x * 4 + 3] = pixel_ops::to_byte(falloff * falloff * (3 - 2 * falloff));
        }
    }
    return dot;
}

}  // namespace

void Particles2D::set_emitting(bool emitting) {
    // Setting true on a running emitter leaves its cycle alone; restart clears the flag first to
    // get past this check.
    if (emitting == emitting_) return;
    emitting_ = emitting;
    if (emitting) {
        cycle_time_ = 0;
        emitted_ = 0;
        burst_pending_finish_ = one_shot;
    }
}

void Particles2D::restart() {
    particles_.clear();
    emitting_ = false;
    set_emitting(true);
}

void Particles2D::process(double delta) {
    for (Particle& p : particles_) {
        p.age += delta;
        p.velocity += gravity * float(delta);
        p.position += p.velocity * float(delta);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emission comes after the motion loop because spawn already advances a new particle by its
    // age; the loop would move it twice.
    if (emitting_) {
        cycle_time_ += delta;
        emit_due();
    }
    if (burst_pending_finish_ && !emitting_ && particles_.empty()) {
        // Cleared before the signal, so a handler that starts another burst keeps the flag it has
        // just set.
        burst_pending_finish_ = false;
        finished.emit();
    }
}

void Particles2D::emit_due() {
    if (amount <= 0 || lifetime <= 0) {
        emitting_ = false;
        return;
    }
    double spacing = lifetime / amount * (1 - std::clamp(explosiveness, 0.0, 1.0));
    while (true) {
        // Particle i is due at i * spacing. With lifetime 1, amount 4 and explosiveness 0 the
        // times are 0, 0.25, 0.5 and 0.75, so a clock at 0.6 spawns three, aged 0.6, 0.35 and 0.1.
        // At explosiveness 1 the spacing is 0 and all are due at once.
        while (emitted_ < amount && emitted_ * spacing <= cycle_time_) {
            spawn(cycle_time_ - emitted_ * spacing);
            ++emitted_;
        }
        if (cycle_time_ < lifetime) return;
        if (one_shot) {
            emitting_ = false;
            return;
        }
        // The remainder carries over, so one long frame can run through several cycles without
        // losing time.
        cycle_time_ -= lifetime;
        emitted_ = 0;
    }
}

void Particles2D::spawn(double age) {
    Random& random = get_tree()->random();
    Particle p;
    p.lifetime = lifetime * (1 - random.randf() * std::clamp(lifetime_randomness, 0.0, 1.0));
    double angle = std::atan2(direction.y, direction.x) + random.range_float(-spread, spread) * PI / 180;
    double speed = random.range_float(initial_velocity_min, std::max(initial_velocity_min, initial_velocity_max));
    p.velocity = Vec2{float(std::cos(angle)), float(std::sin(angle))} * float(speed);
    if (emission_radius > 0) {
        // The square root spreads particles evenly over the disc's area; a plain random distance
        // would crowd the centre.
        double around = random.range_float(0, 2 * PI), distance = emission_radius * std::sqrt(random.randf());
        p.position = Vec2{float(std::cos(around)), float(std::sin(around))} * float(distance);
    }
    // Born part-way through the frame: catch up with the time it has already flown.
    p.age = age;
    p.position += p.velocity * float(age) + gravity * float(0.5 * age * age);
    p.velocity += gravity * float(age);
    if (p.age < p.lifetime) particles_.push_back(p);
}

void Particles2D::draw(Canvas& canvas) {
    if (particles_.empty()) return;
    std::shared_ptr<Texture> picture = texture ? texture : derived_picture(canvas, nullptr, "particle dot", make_dot);
    if (!picture) return;
    DrawTextureOptions options;
    options.blend = blend;
    options.cache_variant = false;  // every particle's look changes every frame
    for (const Particle& p : particles_) {
        double t = std::clamp(p.age / p.lifetime, 0.0, 1.0);
        Vec2 size = picture->size() * float(lerp(double(scale_start), double(scale_end), t));
        options.modulate = lerp(color_start, color_end, t);
        canvas.draw_texture(picture, {p.position - size * 0.5f, size}, options);
    }
}

}  // namespace engine
