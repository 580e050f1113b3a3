#pragma once
// The insides view of one limb: the opened limb on its steel tray with the organ
// slots, the limb's name, and a row of buttons for the body's other limbs; the room
// behind it dims while it is open. It rests
// hidden above the table, slides to the middle of the screen when the autopsy tool
// opens it, swaps in place with another limb's view, and closes on its control or
// Escape. It lives on a layer of its own, so it keeps to the screen while the table moves.
// Its pictures are rasterised on workers when its body has arrived.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/prepared_pictures.h"
#include "game/records/limb_params.h"
#include "game/records/sound_paths.h"

namespace engine {
class Button;
class ColorRect;
class HBoxContainer;
class Label;
class Node2D;
class Sprite2D;
class Tween;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

struct InsidesLayout;

class Insides : public engine::CanvasLayer {
public:
    static constexpr const char* NODE_NAME = "Insides";
    static constexpr const char* GROUP = "insides";
    static constexpr int LAYER = 4;
    static constexpr double MOVE_SECONDS = 0.3;
    static constexpr double DARKEN_SECONDS = 0.3;
    static constexpr double BRIGHTEN_SECONDS = 0.1;
    static constexpr float BUTTON_WIDTH = 100;
    static constexpr float BUTTON_HEIGHT = 50;
    // The smallest type the limb buttons take to fit their row.
    static constexpr int MIN_BUTTON_FONT_SIZE = 16;
    static inline const SoundPath OPEN_SOUND{"audio/sounds/pickup.ogg"};
    static inline const SoundPath SWITCH_SOUND{"audio/sounds/insides_opened.wav"};
    static inline const SoundPath CLOSE_SOUND{"audio/sounds/drop_2.wav"};

    // `picture` is the limb's own picture, shown opened.
    Insides(LimbParams::LIMBS limb, LimbParams::TYPES kind, std::string picture, const InsidesLayout& layout);

    LimbParams::LIMBS limb;
    bool is_opened = false;
    bool is_down = false;
    int current_limb = -1;
    int current_index = 0;

    engine::Node2D* get_organs() const { return organs_; }
    engine::Sprite2D* get_image() const { return image_; }
    engine::HBoxContainer* get_other_limbs() const { return other_limbs_; }
    engine::Button* get_close_button() const { return close_; }
    engine::Label* get_limb_label() const { return label_; }

    void show_insides();
    void hide_insides();
    void _on_close_pressed();
    void show_insides_btn();
    void change_insides(Insides* view, engine::Button* button);
    void change_shown_insides();
    void switch_focus(int direction);
    void fade_in();
    void fade_out();

    // The rest and open places of the view on the screen.
    engine::Vec2 get_rest_position() const;
    engine::Vec2 get_open_position() const;

    void enter_tree() override;
    void input(engine::InputEvent& event) override;

private:
    void fit_buttons();
    void move_to(engine::Vec2 place, std::function<void()> then);
    void play(const SoundPath& sound, bool pitch);
    // The room behind the view dims while it is open.
    void fade_dim(float alpha);
    // A new opening or closing takes over from one still under way, whose end would
    // otherwise hide or move the view afterwards.
    void stop_motion();

    engine::Node2D* root_ = nullptr;
    engine::Sprite2D* image_ = nullptr;
    engine::Node2D* organs_ = nullptr;
    engine::Label* label_ = nullptr;
    engine::HBoxContainer* other_limbs_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Sprite2D* dim_ = nullptr;
    engine::ColorRect* black_ = nullptr;
    std::vector<engine::Button*> buttons_;
    std::shared_ptr<engine::Tween> motion_;
    std::shared_ptr<engine::Tween> fade_;
    std::shared_ptr<engine::Tween> dim_fade_;
    // Made when the body arrives, so the view's first opening does not rasterise.
    engine::PreparedPictures prepared_;
    const InsidesLayout& layout_;
    LimbParams::TYPES kind_;
    std::string picture_;
};

}  // namespace xenopsy
