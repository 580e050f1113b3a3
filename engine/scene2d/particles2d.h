#pragma once
// Sparks, dust and holo splashes: a CPU emitter of short-lived sprites. Particles are
// emitted in cycles of `lifetime` seconds, `amount` per cycle, spread over the cycle
// or all at once (`explosiveness`), fly from the emitter's origin along `direction`
// within `spread`, fall with `gravity`, and shrink or grow and change colour over
// their life. They live in the emitter's own coordinates and draw the `texture` (or
// a soft dot). Random draws come from the tree's random source, so a seed replays.
//
// A one-shot emitter runs one cycle, then reports `finished` once its last particle
// is gone; setting `emitting` on it again fires another burst, which is how the game
// throws sparks at random moments.

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/canvas.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class Texture;

class Particles2D : public Node2D {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0;
        double lifetime = 1;
    };
    static constexpr int DOT_SIZE = 16;

    explicit Particles2D(std::string name = "Particles2D") : Node2D(std::move(name)) {}

    // --- emission
    int amount = 8;       // particles per cycle
    double lifetime = 1;  // seconds; a cycle lasts as long
    bool one_shot = false;
    double explosiveness = 0;        // 0: evenly over the cycle, 1: all at its start
    double lifetime_randomness = 0;  // share of its lifetime a particle may lose, 0..1
    float emission_radius = 0;       // particles start this close to the origin

    // --- motion, in local units per second
    Vec2 direction{1, 0};
    float spread = 45;  // degrees to either side of the direction
    float initial_velocity_min = 0;
    float initial_velocity_max = 0;
    Vec2 gravity{0, 98};

    // --- look over a particle's life, from its birth to its end
    float scale_start = 1, scale_end = 1;
    Color color_start = WHITE, color_end = WHITE;
    BlendMode blend = BlendMode::Mix;
    std::shared_ptr<Texture> texture;  // null: a soft white dot DOT_SIZE across

    // --- running
    bool is_emitting() const { return emitting_; }
    // True on a stopped emitter starts a cycle; false stops emitting (live ones fly on).
    void set_emitting(bool emitting);
    // Drops every particle and starts a fresh cycle.
    void restart();
    // Emitted by a one-shot emitter when its burst is over and its last particle gone.
    Signal<> finished;

    const std::vector<Particle>& get_particles() const { return particles_; }

    void process(double delta) override;
    void draw(Canvas& canvas) override;

private:
    void emit_due();
    void spawn(double age);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burst_pending_finish_ = false;
    double cycle_time_ = 0;
    int emitted_ = 0;  // particles emitted in this cycle
};

}  // namespace engine
