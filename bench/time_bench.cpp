// Cost of a frame's time pass with many tweens and animation players running.
#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/node2d.h"
#include "engine/time/animation_player.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"

using namespace engine;

// Each iteration of the timed loop is one whole tree step, so the figure also includes the tree's
// own cost for the nodes. With Arg(100) there are 100 nodes with one tween each.
static void BM_TweensPerFrame(benchmark::State& state) {
    SceneTree tree;
    for (int i = 0; i < state.range(0); ++i) {
        auto* node = tree.root()->make_child<Node2D>();
        auto tween = create_tween(node);
        // Looping has to be set because the loop steps far more frames than the one-second tweens
        // last; finished tweens would leave later iterations timing an idle tree.
        tween->set_loops();
        tween->tween_property(node, "position", Vec2{100, 50}, 1.0).set_trans(Trans::Sine);
        tween->tween_property(node, "modulate:a", 0.f, 1.0);
    }
    for (auto _ : state) tree.step_fixed_frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweensPerFrame)->Arg(100)->Arg(1000);

static void BM_AnimationPlayersPerFrame(benchmark::State& state) {
    SceneTree tree;
    Animation floating;
    floating.length = 2;
    floating.loop = true;
    floating.add_track("..", "position")
        .key(0, Vec2{0, 0}, Trans::Sine)
        .key(1, Vec2{0, -8}, Trans::Sine)
        .key(2, Vec2{});
    // Both tracks end at 2, the animation's length, and the paths start from the player, so ".."
    // is the Node2D made as its parent below.
    floating.add_track("..", "modulate").key(0, WHITE).key(2, Color{0, 1, 0, 1});
    for (int i = 0; i < state.range(0); ++i) {
        auto* player = tree.root()->make_child<Node2D>()->make_child<AnimationPlayer>();
        player->add_animation("floating", floating);
        player->play("floating");
    }
    for (auto _ : state) tree.step_fixed_frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimationPlayersPerFrame)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
