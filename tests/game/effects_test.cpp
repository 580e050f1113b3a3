/*
 * Drives a flickering light, a random emitter and a beeper through simulated time and checks what
 * they show or play after each step. The light and emitter tests build a bare SceneTree and move
 * it with advance, while the beeper uses the GameWorld fixture, whose start() supplies the audio
 * service and a current scene to attach it to. The waits are random, so the tests read the drawn
 * value from the timer and hold it against the class's limits.
 */
#include "engine/core/scene_tree.h"
#include "engine/time/timer.h"
#include "game/effects/beeper.h"
#include "game/effects/flickering_light.h"
#include "game/effects/random_emitter.h"
#include "game_world.h"

using namespace xenopsy;

namespace {

struct LitRoom {
    FlickeringLight* light;
    engine::Timer* timer;
};

LitRoom add_light(engine::SceneTree& tree) {
    auto* light = tree.root()->make_child<FlickeringLight>();
    auto* timer = light->make_child<engine::Timer>();
    timer->start(2);
    light->set_timer(timer);
    // Alpha 0.5 differs from the flicker's 128/255, about 0.502, by more than the 1e-4 tolerance
    // used below, so an untouched light cannot pass for one that flickered.
    light->set_modulate(engine::Color(1, 1, 1, 0.5f));
    return {light, timer};
}

}  // namespace

TEST(FlickeringLight, AnUnlitLightIgnoresItsTimer) {
    engine::SceneTree tree;
    auto [light, timer] = add_light(tree);
    tree.advance(2.0);  // the timer fired
    tree.advance(0.5);
    EXPECT_FLOAT_EQ(light->get_modulate().a, 0.5f);
    // The timer fired at 2.0 and began another 2 seconds, of which 0.5 have passed: 1.5 remain.
    EXPECT_NEAR(timer->time_left(), 1.5, 1e-6) << "the timer keeps its own period";
}

TEST(FlickeringLight, ALitLightStuttersThenWaitsLong) {
    engine::SceneTree tree;
    auto [light, timer] = add_light(tree);
    light->is_on = true;
    tree.advance(2.0);
    tree.advance(0.1);
    EXPECT_NEAR(light->get_modulate().a, 200 / 255.0f, 1e-4);
    tree.advance(0.1);
    EXPECT_NEAR(light->get_modulate().a, 128 / 255.0f, 1e-4);
    tree.advance(0.2);
    EXPECT_NEAR(light->get_modulate().a, 128 / 255.0f, 1e-4);
    EXPECT_GE(timer->get_wait_time(), FlickeringLight::MIN_WAIT_SECONDS);
    EXPECT_LE(timer->get_wait_time(), FlickeringLight::MAX_WAIT_SECONDS);
    // The slack of 0.1 allows for the part of the new wait that has already run by this step.
    EXPECT_GT(timer->time_left(), FlickeringLight::MIN_WAIT_SECONDS - 0.1);
}

TEST(RandomEmitter, BurstsEveryThreeToFiveSecondsUnlessLeftAlone) {
    engine::SceneTree tree;
    // `once` is a content setting, set before the emitter enters.
    auto once = std::make_unique<RandomEmitter>("Once");
    once->once = true;
    once->one_shot = true;
    auto* left_alone = tree.root()->add_child(std::move(once));
    // Without a timer nothing starts this emitter during the rounds below, which the last check of
    // the test relies on.
    EXPECT_EQ(left_alone->get_timer(), nullptr);

    auto burst = std::make_unique<RandomEmitter>("Sparks");
    burst->one_shot = true;
    burst->lifetime = 0.5;
    auto* sparks = tree.root()->add_child(std::move(burst));
    ASSERT_NE(sparks->get_timer(), nullptr);
    int bursts = 0;
    sparks->finished.connect([&] { ++bursts; });
    for (int round = 0; round < 3; ++round) {
        const double period = sparks->get_timer()->get_wait_time();
        EXPECT_GE(period, RandomEmitter::MIN_WAIT_SECONDS);
        EXPECT_LE(period, RandomEmitter::MAX_WAIT_SECONDS);
        // Uses time_left and not the full period, because the steps after the previous firing have
        // already used up part of this wait. It stops 0.1 before the firing, and the next step of
        // 0.2 lands 0.1 into a burst that lasts 0.5.
        tree.advance(sparks->get_timer()->time_left() - 0.1);
        EXPECT_FALSE(sparks->is_emitting());
        tree.advance(0.2);
        EXPECT_TRUE(sparks->is_emitting()) << "round " << round;
        tree.advance(1.0);  // the burst is over long before the next wait ends
        EXPECT_EQ(bursts, round + 1);
    }
    EXPECT_FALSE(left_alone->is_emitting());
}

TEST_F(GameWorld, TheBeeperBeepsOneOfItsSoundsAtAFixedRandomPeriod) {
    start();
    auto* beeper = manager().get_current_scene()->make_child<Beeper>();
    beeper->set_bus("Sound");
    const double period = beeper->get_timer().get_wait_time();
    EXPECT_GE(period, Beeper::MIN_PERIOD_SECONDS);
    EXPECT_LE(period, Beeper::MAX_PERIOD_SECONDS);
    EXPECT_FALSE(beeper->is_playing());
    // The extra sixtieth of a second is one frame, which carries the clock safely past the firing.
    harness->advance(period + 1.0 / 60);
    EXPECT_TRUE(beeper->is_playing());
    const auto& sounds = Beeper::SOUNDS;
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [&](const SoundPath& sound) { return sound.value() == beeper->get_stream_path(); }));
    harness->advance(period);
    EXPECT_EQ(beeper->get_timer().get_wait_time(), period) << "drawn once";
}
