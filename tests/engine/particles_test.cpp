/*
 * Runs a particle emitter in a scene tree and checks births, deaths, motion, the finished signal
 * and the drawn colours. The simulation tests build an Emitter, adjust its fields, switch emission
 * on and advance the tree before looking at the live particles. The last test draws through the
 * render fixture instead and judges colour over life by reading pixels.
 */
#include <gtest/gtest.h>

#include "engine/scene2d/particles2d.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct Emitter {
    SceneTree tree;
    Particles2D* particles = nullptr;
    int finished = 0;

    explicit Emitter(uint64_t seed = 1) {
        // Seeded before the emitter exists, so that whatever it draws from the tree's generator
        // follows from the seed.
        tree.random().seed(seed);
        particles = tree.root()->make_child<Particles2D>();
        particles->amount = 10;
        particles->lifetime = 0.5;
        particles->initial_velocity_min = 50;
        particles->initial_velocity_max = 120;
        particles->spread = 30;
        // The connected lambda holds `this`, so an Emitter has to stay where it was built.
        particles->finished.connect([this] { ++finished; });
    }
    size_t alive() const { return particles->get_particles().size(); }
};

TEST(Particles2D, OneShotBurstLivesItsLifetimeThenFinishesAndFiresAgainOnDemand) {
    Emitter e;
    e.particles->one_shot = true;
    e.particles->explosiveness = 1;
    e.tree.step_fixed_frame();
    EXPECT_EQ(e.alive(), 0u) << "nothing before emitting";

    e.particles->set_emitting(true);
    e.tree.step_fixed_frame();
    EXPECT_EQ(e.alive(), 10u) << "the whole burst at once";
    e.tree.advance(0.4);
    EXPECT_EQ(e.alive(), 10u);
    EXPECT_EQ(e.finished, 0);
    // Brings the burst's age past 0.6 s, over the 0.5 s lifetime; the 0.4 s before stayed under
    // it.
    e.tree.advance(0.2);
    EXPECT_EQ(e.alive(), 0u);
    EXPECT_EQ(e.finished, 1);
    EXPECT_FALSE(e.particles->is_emitting());
    e.tree.advance(1);
    EXPECT_EQ(e.finished, 1) << "reported once";

    // Sparks at random moments: each `emitting = true` is one more burst.
    e.particles->set_emitting(true);
    e.tree.step_fixed_frame();
    EXPECT_EQ(e.alive(), 10u);
    e.tree.advance(0.6);
    EXPECT_EQ(e.finished, 2);
}

TEST(Particles2D, ContinuousEmissionSpreadsOverTheCycleAndKeepsGoing) {
    Emitter e;  // one particle every 0.05 s, each living 0.5 s
    e.particles->set_emitting(true);
    e.tree.advance(0.12);  // born at 0, 0.05 and 0.10
    EXPECT_EQ(e.alive(), 3u);
    e.tree.advance(2);
    // Births at 20 per second and lives of 0.5 s balance at 10. The tolerance of 1 allows for a
    // birth and a death falling on different steps.
    EXPECT_NEAR(double(e.alive()), 10, 1) << "as many born as die";
    e.particles->set_emitting(false);
    // Longer than one lifetime, so even a particle born just before emission stopped is gone.
    e.tree.advance(0.6);
    EXPECT_EQ(e.alive(), 0u);
    EXPECT_EQ(e.finished, 0) << "only one-shot emitters finish";
}

TEST(Particles2D, ParticlesFlyAlongTheDirectionAndFall) {
    Emitter e;
    e.particles->one_shot = true, e.particles->explosiveness = 1, e.particles->amount = 1;
    e.particles->spread = 0, e.particles->direction = {1, 0};
    // Equal bounds and no spread take the chance out of the launch: the speed is exactly 100 along
    // x.
    e.particles->initial_velocity_min = e.particles->initial_velocity_max = 100;
    e.particles->gravity = {0, 200};
    e.particles->lifetime = 2;
    e.particles->set_emitting(true);
    e.tree.step_fixed_frame();
    e.tree.advance(0.5);
    const Particles2D::Particle& p = e.particles->get_particles().at(0);
    // Expected values come from the particle's own age, not from the 0.5 s advanced, because it
    // was born in the step before. At age 0.5 they would be x = 50, y = 25 and a fall speed of
    // 100.
    EXPECT_NEAR(p.position.x, 100 * p.age, 0.5);
    EXPECT_NEAR(p.position.y, 0.5 * 200 * p.age * p.age, 2);
    EXPECT_NEAR(p.velocity.y, 200 * p.age, 0.5);
}

TEST(Particles2D, SameSeedSameParticlesAndRestartStartsOver) {
    auto run = [](uint64_t seed) {
        Emitter e(seed);
        e.particles->emission_radius = 20;
        e.particles->lifetime_randomness = 0.5;
        e.particles->set_emitting(true);
        e.tree.advance(0.3);
        // Position and lifetime are flattened into one list, so that a single comparison covers
        // the order, the number and the exact values of the particles.
        std::vector<float> out;
        for (const auto& p : e.particles->get_particles())
            out.insert(out.end(), {p.position.x, p.position.y, float(p.lifetime)});
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));

    Emitter e;
    e.particles->set_emitting(true);
    e.tree.advance(0.3);
    // By now several particles are alive, one born every 0.05 s. After the restart a single step
    // must leave just the first birth of a new cycle.
    e.particles->restart();
    e.tree.step_fixed_frame();
    EXPECT_EQ(e.alive(), 1u) << "the old particles are gone, the cycle begins again";
}

TEST_F(RenderTest, ParticlesDrawTheirColourOverLife) {
    auto* p = tree.root()->make_child<Particles2D>();
    p->set_position({300, 300});
    p->amount = 1, p->one_shot = true, p->explosiveness = 1, p->lifetime = 1, p->gravity = {};
    p->scale_start = 2, p->scale_end = 2;
    p->color_start = {0, 1, 0}, p->color_end = {0, 0, 1};
    p->set_emitting(true);
    frame();
    Rgba young = at(300, 300);
    EXPECT_TRUE(young.g > 200 && young.b < 40) << "a green dot at birth";
    // Two pixels beyond DOT_SIZE must be bare background, which bounds the dot's reach at scale 2.
    EXPECT_EQ(at(300 + Particles2D::DOT_SIZE + 2, 300), BLACK_PX);
    tree.advance(0.85);
    frame();
    Rgba old = at(300, 300);
    EXPECT_TRUE(old.b > old.g && old.b > 150) << "blue near its end";
    // Takes the age past the one-second lifetime, so the dot must vanish and leave the background.
    tree.advance(0.2);
    frame();
    EXPECT_EQ(at(300, 300), BLACK_PX);
}

}  // namespace
