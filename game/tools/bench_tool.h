#pragma once
// A tool lying on the bench beside the table. A click on it or its key arms it: it
// lifts, glows and rises a little, and the object the player clicks next asks it what
// to do. Only one tool is armed at a time; a right click anywhere puts it back. The
// level hears it is armed only once the rise has ended, so a quick click on the body
// right after arming does nothing yet.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/scene2d/node2d.h"
#include "engine/time/easing.h"
#include "game/records/data_enums.h"
#include "game/singletons/scanning_tool.h"

namespace engine {
class Area2D;
class Label;
class Resources;
class Sprite2D;
class Tween;
}  // namespace engine

namespace xenopsy {

class BenchTool : public engine::Node2D, public ScanningTool {
public:
    static constexpr float LIFT_SCALE = 1.5f;
    static constexpr double LIFT_SECONDS = 0.5;
    static constexpr double LOWER_SECONDS = 0.2;
    static constexpr float HOVER_SCALE = 1.2f;
    static constexpr double HOVER_SECONDS = 0.25;
    static constexpr double UNHOVER_SECONDS = 0.1;
    static constexpr float RISE = 15;
    static constexpr double MOVE_SECONDS = 0.15;
    static constexpr int ARMED_Z = 99;
    static constexpr engine::Color ARMED_TINT = engine::Color::rgba8(0x00, 0xd5, 0x8b);
    static constexpr const char* ARM_SOUND = "audio/sounds/pickup.ogg";
    static constexpr const char* DISARM_SOUND = "audio/sounds/drop_2.wav";
    static constexpr engine::Vec2 SHADOW_OFFSET{6, 10};
    static constexpr engine::Vec2 KEY_HINT_SIZE{36, 36};
    static constexpr engine::Color KEY_HINT_COLOR = engine::Color::rgba8(0x48, 0xc6, 0xc9);
    static constexpr engine::Color KEY_CAP_COLOR = engine::Color::rgba8(0x05, 0x08, 0x12, 0xd0);

    // `key` toggles it; `name_key` names it in the tooltip; `image` is its picture.
    BenchTool(DataEnums::TOOLS tool, engine::Key key, std::string name_key, const std::string& image,
              engine::Resources* resources);

    DataEnums::TOOLS tool;
    engine::Vec2 last_pos;

    engine::Sprite2D* get_image() const { return image_; }
    engine::Sprite2D* get_shadow() const { return shadow_; }
    engine::Area2D* get_area() const { return area_; }
    engine::Area2D* get_scan_area() const { return scan_area_; }
    engine::Label* get_key_hint() const { return key_hint_; }
    // Rising to be armed, or armed.
    bool is_arming_or_armed() const override { return wants_armed_; }

    void activate_scanning_mode();
    void deactivate_scanning_mode() override;
    void add_lifting();
    void remove_lifting();

    void enter_tree() override;
    void input(engine::InputEvent& event) override;

protected:
    // Before the tool lifts: what arming it changes on the table.
    virtual void prepare_arming() {}
    // The moment the tool is armed for the level.
    virtual void on_armed() {}
    // The moment it lies at rest again.
    virtual void on_disarmed() {}
    // Closes every insides view, for the tools that work on the outside of the body.
    void close_insides_views();

private:
    void toggle();
    void _on_area_input(engine::InputEvent& event);
    void _on_mouse_entered();
    void _on_mouse_exited();
    void scale_to(float scale, double seconds, engine::Trans trans, engine::Ease ease);
    void move_to(engine::Vec2 place, std::function<void()> then);

    engine::Key key_;
    std::string name_key_;
    engine::Sprite2D* shadow_ = nullptr;
    engine::Sprite2D* image_ = nullptr;
    engine::Area2D* area_ = nullptr;
    engine::Area2D* scan_area_ = nullptr;
    engine::Label* key_hint_ = nullptr;
    std::shared_ptr<engine::Tween> move_;
    std::shared_ptr<engine::Tween> scale_;
    int rest_z_ = 0;
    bool wants_armed_ = false;
    bool entered_ = false;
};

}  // namespace xenopsy
