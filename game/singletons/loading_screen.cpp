/*
 * Runs one fade over a screen switch. start_transition darkens the view and starts the timer,
 * hold_for_pictures puts the renderer's texture cache into gathering mode, and pictures_ready
 * answers from that cache and the frame count. finish_transition ends the hold and starts the
 * coroutine that plays the animation backwards and removes the overlay. The timer's timeout goes
 * through finish_transition as well, so a late switch is cleaned up the same way as a finished
 * one.
 */
#include "game/singletons/loading_screen.h"

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/time/animation_player.h"
#include "engine/time/timer.h"
#include "engine/ui/screen_fade.h"

namespace xenopsy {

LoadingScreen::LoadingScreen(std::map<std::string, engine::Animation> animations)
    : engine::CanvasLayer("LoadingScreen", LAYER) {
    fade_ = make_child<engine::ScreenFade>("Fade");
    // Clear until the animation darkens it.
    fade_->set_modulate(engine::Color(1, 1, 1, 0));
    player_ = make_child<engine::AnimationPlayer>();
    player_->add_animations(std::move(animations));
    timer_ = make_child<engine::Timer>();
    timer_->set_one_shot(true);
    timer_->set_wait_time(TIMER_SECONDS);
    timer_->timeout.connect(this, [this] {
        std::fprintf(stderr, "SCREEN SWITCH NOT FINISHED IN %.0f s: LIFTING THE FADE\n", TIMER_SECONDS);
        finish_transition(playing_);
    });
}

std::string LoadingScreen::animation_name(const std::string& name) const {
    return name.empty() ? DEFAULT_ANIMATION : name;
}

bool LoadingScreen::start_transition(const std::string& name) {
    playing_ = animation_name(name);
    if (!player_->has_animation(playing_)) {
        std::fprintf(stderr, "LOADING SCREEN HAS NO ANIMATION: %s\n", playing_.c_str());
        return false;
    }
    player_->play(playing_);
    timer_->start();
    return true;
}

// The timer stops first, or it could run out during the fade and start a second one.
void LoadingScreen::finish_transition(const std::string& name) {
    timer_->stop();
    stop_holding();
    start(fade_out(animation_name(name)));
}

// An overlay freed in the middle of a hold would otherwise leave the renderer's cache gathering.
LoadingScreen::~LoadingScreen() { stop_holding(); }

void LoadingScreen::hold_for_pictures() {
    auto* renderer = get_tree() ? get_tree()->find_service<engine::Renderer>() : nullptr;
    if (!renderer) return;
    holding_ = &renderer->texture_cache();
    holding_->set_gathering(true);
    hold_frame_ = get_tree()->frame_count();
}

// A hold begun at frame 100 is ready from frame 103, and then only once the cache has nothing
// waiting. Without a hold there is nothing to wait for.
bool LoadingScreen::pictures_ready() const {
    if (!holding_) return true;
    // Drawn on two frames at least: a look that holds is baked on its second.
    return get_tree() && get_tree()->frame_count() >= hold_frame_ + PICTURE_FRAMES && holding_->waiting() == 0;
}

// Clearing the pointer lets finish_transition and the destructor both call this.
void LoadingScreen::stop_holding() {
    if (holding_) holding_->set_gathering(false);
    holding_ = nullptr;
}

// The name is taken by value because the coroutine goes on after finish_transition has returned
// and its temporary string is gone.
engine::Task<> LoadingScreen::fade_out(std::string name) {
    if (player_->has_animation(name)) {
        player_->play_backwards(name);
        co_await engine::next(player_->animation_finished);
    }
    queue_free();
}

}  // namespace xenopsy
