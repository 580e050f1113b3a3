/*
 * Checks that a task can wait for a tween and then for an animation, and wakes on the very frame
 * each one ends. The coroutine in Scripted runs both in turn on its own node and notes the frame
 * count after each wait. One test lets it finish; the other frees the node while the tween still
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/node2d.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/animation_player.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"

using namespace engine;

namespace {
// Records the frame on which each step of its script completes.
struct Scripted : Node2D {
    std::vector<uint64_t> frames;
    std::string finished_name;

    static Task<> fade_then_slide(Scripted* self, AnimationPlayer* player) {
        auto tween = create_tween(self);
        tween->tween_property(self, "position", Vec2{100, 0}, 0.5);
        co_await next(tween->finished);
        self->frames.push_back(self->get_tree()->frame_count());
        player->play_backwards("fade");
        // The signal passes on the animation's name; the result is empty if the signal is
        // destroyed first.
        std::optional<std::string> name = co_await next(player->animation_finished);
        self->finished_name = name.value_or("gone");
        self->frames.push_back(self->get_tree()->frame_count());
    }
};
}  // namespace

TEST(TaskAwaitsTime, ATweenThenAnAnimationResumeOnTheFramesTheyEnd) {
    SceneTree tree;
    auto* node = tree.root()->make_child<Scripted>();
    auto* player = node->make_child<AnimationPlayer>();
    Animation fade;
    fade.length = 0.25;
    // The path leads from the player up to its parent, the scripted node. Played backwards, alpha
    // runs from 1 to 0, hence the 0 checked at the end.
    fade.add_track("..", "modulate:a").key(0, 0.f).key(0.25, 1.f);
    player->add_animation("fade", std::move(fade));

    node->start(Scripted::fade_then_slide(node, player));
    // 60 frames, more than the 30 + 15 that the two waits need.
    tree.advance(1.0);
    // Tween of 0.5 s from frame 1: done on frame 30; then the 0.25 s fade backwards.
    ASSERT_EQ(node->frames.size(), 2u);
    EXPECT_EQ(node->frames[0], 30u);
    EXPECT_EQ(node->frames[1], 45u);
    EXPECT_EQ(node->finished_name, "fade");
    EXPECT_FLOAT_EQ(node->get_modulate().a, 0.f);
    EXPECT_EQ(node->get_position(), (Vec2{100, 0}));
}

TEST(TaskAwaitsTime, FreeingTheNodeMidTweenEndsTheWaitSilently) {
    SceneTree tree;
    auto* node = tree.root()->make_child<Scripted>();
    auto* player = node->make_child<AnimationPlayer>();
    node->start(Scripted::fade_then_slide(node, player));
    // 12 of the tween's 30 frames. The player has no "fade" here, as the task does not get that
    // far.
    tree.advance(0.2);
    node->queue_free();
    tree.advance(1.0);  // the tween dies with its owner; nothing resumes (clean under ASan)
    EXPECT_EQ(tree.root()->get_child_count(), 0u);
}
