#pragma once
// The fade overlay that hides a screen switch: the whole view darkened, over
// everything drawn (tooltips and popups too), faded by a named animation of the content.
// The old screen keeps running under it and still gets the mouse. Its timer lifts
// a fade that nobody finished, so a failed switch never leaves the player in the dark.
// While it is dark, the new screen's pictures are rasterised on workers, so the
// screen shows whole and no frame stalls on them.

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene2d/canvas_layer.h"
#include "engine/task/task.h"
#include "engine/time/animation.h"

namespace engine {
class AnimationPlayer;
class GpuTextureCache;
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
    // Frames the new screen is drawn under the dark fade before it may be lifted.
    static constexpr uint64_t PICTURE_FRAMES = 3;

    explicit LoadingScreen(std::map<std::string, engine::Animation> animations);

    // --- the fade; an empty name means "fade_to_black"
    // Plays the animation and starts the timer; false (after one line) when the content lacks it.
    bool start_transition(const std::string& name = "");
    // Stops the timer, plays the animation backwards, then removes the overlay.
    void finish_transition(const std::string& name = "");

    // --- the new screen's pictures, made while the fade is dark
    // From now on pictures drawn for the first time are made on workers.
    void hold_for_pictures();
    // Whether the screen has been drawn whole (its looks baked) since the hold began.
    bool pictures_ready() const;

    // --- parts
    engine::AnimationPlayer& get_animation_player() const { return *player_; }
    engine::ScreenFade& get_fade() const { return *fade_; }
    engine::Timer& get_timer() const { return *timer_; }

    ~LoadingScreen() override;

private:
    engine::Task<> fade_out(std::string name);
    void stop_holding();
    std::string animation_name(const std::string& name) const;

    engine::ScreenFade* fade_;
    engine::AnimationPlayer* player_;
    engine::Timer* timer_;
    std::string playing_;
    engine::GpuTextureCache* holding_ = nullptr;  // the renderer's, while holding
    uint64_t hold_frame_ = 0;
};

}  // namespace xenopsy
