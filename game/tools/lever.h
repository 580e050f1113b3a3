#pragma once
// The lever on the desk ends the work on a body and brings the next. The player holds
// it down, by the mouse on its handle or by Space, for twenty physics frames; it then
// pulls, and the pull goes through only when the body is identified, its cause chosen
// and, once disposal rules apply, a toe tag placed. A green and a red lamp show
// whether it would; they differ in place and symbol as well as colour.

#include <memory>
#include <string>

#include "engine/scene2d/node2d.h"
#include "game/records/picture_paths.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/tools/tool_layouts.h"

namespace engine {
class Area2D;
class AnimationPlayer;
class Label;
class ProgressBar;
class Resources;
class Sprite2D;
class Texture;
class Timer;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

namespace keys {
inline const TextKey LEVER_SHORTCUT{"LEVER_SHORTCUT"};
inline const TextKey LEVER_TUTORIAL{"LEVER_TUTORIAL"};
}  // namespace keys

class Lever : public engine::Node2D {
public:
    static constexpr int HOLD_FRAMES = 20;
    static constexpr double TUTORIAL_SECONDS = 5;
    static constexpr double TUTORIAL_STEP_SECONDS = 1;
    static constexpr double FLASH_STEP_SECONDS = 0.25;
    static constexpr const char* READY_LIGHT = "79fcab";
    static constexpr const char* NOT_READY_LIGHT = "fb563b";
    static constexpr const char* REFUSAL_FLASH = "c62a0f";
    static constexpr const char* READY_FEEDBACK = "3ac678";
    static constexpr const char* PICTURE_FLASH = "d5fedc";
    static constexpr const char* GREEN_BLINK = "green_blink";
    static inline const SoundPath PULL_SOUND{"audio/sounds/lever_1.wav"};
    static inline const SoundPath REFUSAL_SOUND{"audio/sounds/choice_dark.wav"};
    static inline const SoundPath READY_SOUND{"audio/sounds/beam.ogg"};
    // The symbols on the lamps, so that they read without their colours.
    static inline const PicturePath READY_SYMBOL{"images/icons/check.png"};
    static inline const PicturePath NOT_READY_SYMBOL{"images/icons/cross.png"};

    // Pictures come from `resources` when given.
    Lever(const LeverLayout& layout, engine::Resources* resources);

    // --- the hold
    bool selected = false;
    bool is_down = false;
    bool is_held = false;
    // 0 to 1 over the hold.
    double get_progress() const;

    // Whether a completed hold would go through now.
    bool is_ready() const;

    // --- parts
    engine::Sprite2D& get_image() const { return *image_; }
    engine::Area2D& get_handle() const { return *handle_; }
    engine::Area2D& get_reset_area() const { return *reset_; }
    engine::Sprite2D& get_green_lamp() const { return *green_lamp_; }
    engine::Sprite2D& get_red_lamp() const { return *red_lamp_; }
    engine::Sprite2D& get_signal_light() const { return *signal_light_; }
    engine::AnimationPlayer& get_animation() const { return *animation_; }
    engine::Label& get_shortcut_hint() const { return *shortcut_hint_; }
    engine::Label& get_tutorial_hint() const { return *tutorial_hint_; }
    engine::ProgressBar& get_hold_bar() const { return *hold_bar_; }
    engine::Timer& get_tutorial_timer() const { return *tutorial_timer_; }

    void ready() override;
    void physics_process(double delta) override;
    void input(engine::InputEvent& event) override;

private:
    void update_lamps();
    void start_hold();
    void end_hold();
    void pull();
    void refuse();
    void flash_picture();
    void show_tutorial();
    void leave_scanning_mode();
    bool answers_given() const;
    bool tag_in_place() const;
    void _on_selection();
    void _on_tag_deselected();
    void _on_handle_input(engine::InputEvent& event);

    LeverLayout layout_;
    std::shared_ptr<engine::Texture> up_;
    std::shared_ptr<engine::Texture> down_;
    engine::Sprite2D* image_;
    engine::Area2D* handle_;
    engine::Area2D* reset_;
    engine::Sprite2D* green_lamp_;
    engine::Sprite2D* red_lamp_;
    engine::Sprite2D* signal_light_;
    engine::AnimationPlayer* animation_;
    engine::Label* shortcut_hint_;
    engine::Label* tutorial_hint_;
    engine::ProgressBar* hold_bar_;
    engine::Timer* tutorial_timer_;
    int held_frames_ = 0;
};

}  // namespace xenopsy
