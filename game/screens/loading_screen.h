#pragma once
// The fade overlay that hides a screen switch: the whole view darkened, over
// everything drawn (tooltips and popups too), faded by a named animation of the content.
// The old screen keeps running under it and still gets the mouse. Its timer lifts
// a fade that nobody finished, so a failed switch never leaves the player in the dark.

#include <map>
#include <string>

#include "engine/scene2d/canvas_layer.h"
#include "engine/task/task.h"
#include "engine/time/animation.h"

namespace engine {
class AnimationPlayer;
class ScreenFade;
class Timer;
}  // namespace engine

namespace xenopsy {

class LoadingScreen : public engine::CanvasLayer {
public:
    static constexpr int LAYER = 100;
    static constexpr const char* DEFAULT_ANIMATION = "fade_to_black";
    // Longer than any switch takes.
    static constexpr double TIMER_SECONDS = 10;

    explicit LoadingScreen(std::map<std::string, engine::Animation> animations);

    // --- the fade; an empty name means "fade_to_black"
    // Plays the animation and starts the timer; false (after one line) when the content lacks it.
    bool start_transition(const std::string& name = "");
    // Stops the timer, plays the animation backwards, then removes the overlay.
    void finish_transition(const std::string& name = "");

    // --- parts
    engine::AnimationPlayer& get_animation_player() const { return *player_; }
    engine::ScreenFade& get_fade() const { return *fade_; }
    engine::Timer& get_timer() const { return *timer_; }

private:
    engine::Task<> fade_out(std::string name);
    std::string animation_name(const std::string& name) const;

    engine::ScreenFade* fade_;
    engine::AnimationPlayer* player_;
    engine::Timer* timer_;
    std::string playing_;
};

}  // namespace xenopsy
