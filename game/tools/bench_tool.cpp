/*
 * Runs a bench tool through hovering, rising, being armed and lowering. A click or the key goes
 * through toggle(), which flips wants_armed_ at once, while scanning_mode and the level's flags
 * change only in the callback that ends the move. Position and scale each have one tween, and a
 * new request kills the one under way, so a reversed gesture never runs its old ending. Subclasses
 * hook in before the lift, at the end of the rise and at the end of the lowering.
 */
#include "game/tools/bench_tool.h"

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/text/translation.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/body/insides.h"
#include "game/body/outline.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tool_level.h"

namespace xenopsy {

namespace {

// A key other than 1 to 4 gives an empty hint, though the cap is still drawn.
const char* key_text(engine::Key key) {
    switch (key) {
        case engine::Key::Num1:
            return "1";
        case engine::Key::Num2:
            return "2";
        case engine::Key::Num3:
            return "3";
        case engine::Key::Num4:
            return "4";
        default:
            return "";
    }
}

}  // namespace

BenchTool::BenchTool(DataEnums::TOOLS tool, engine::Key key, std::string name_key, const std::string& image,
                     engine::Resources* resources)
    : engine::Node2D(std::string(enum_name(tool))), tool(tool), key_(key), name_key_(std::move(name_key)) {
    shadow_ = make_child<engine::Sprite2D>("Shadow");
    shadow_->set_position(SHADOW_OFFSET);
    shadow_->set_modulate(engine::Color{0, 0, 0, 0.35f});
    image_ = make_child<engine::Sprite2D>("Image");
    if (resources) image_->set_texture(resources->load_texture(image));
    // The shadow reuses the picture's texture. With no texture, both areas fall back to 100 by
    // 100.
    shadow_->set_texture(image_->get_texture());
    // Both areas cover the picture; the scan area is what outlines objects under it.
    const engine::Vec2 size = image_->get_texture() ? image_->get_texture()->size() : engine::Vec2{100, 100};
    area_ = make_child<engine::Area2D>("Area");
    area_->add_shape(engine::Shape2D::rectangle(size));
    scan_area_ = make_child<engine::Area2D>("ScanArea");
    scan_area_->add_shape(engine::Shape2D::rectangle(size));
    // The key on a small key cap over the tool's corner, so the shortcut needs no
    // manual; it sits inside the tool's own recess, clear of its neighbours.
    const engine::Rect2 cap{{-size.x / 2, -size.y / 2 - KEY_HINT_SIZE.y * 0.75f}, KEY_HINT_SIZE};
    // With the fallback size the cap starts at (-50, -77): 27 of its 36 units, three quarters, lie
    // above y -50.
    auto* key_cap = make_child<engine::Panel>("KeyCap");
    key_cap->set_rect(cap);
    engine::StyleBox cap_style;
    cap_style.bg_color = KEY_CAP_COLOR;
    cap_style.border = engine::Sides::all(2);
    cap_style.border_color = KEY_HINT_COLOR;
    cap_style.corner_radius = 7;
    key_cap->set_style(cap_style);
    key_cap->set_mouse_filter(engine::MouseFilter::Ignore);
    key_hint_ = make_child<engine::Label>("KeyHint", key_text(key));
    key_hint_->set_rect(cap);
    key_hint_->set_font_color(KEY_HINT_COLOR);
    key_hint_->set_horizontal_alignment(engine::HAlign::Center);
    key_hint_->set_vertical_alignment(engine::VAlign::Center);
    key_hint_->set_mouse_filter(engine::MouseFilter::Ignore);
}

void BenchTool::enter_tree() {
    add_to_group(GROUP);
    // The rest place and draw order are recorded on the first entry only. Recording them again
    // while the tool is raised would make the raised place its rest, and the handlers would be
    // connected twice.
    if (entered_) return;
    entered_ = true;
    last_pos = get_position();
    rest_z_ = get_z_index();
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    area_->mouse_entered.connect(this, [this] { _on_mouse_entered(); });
    area_->mouse_exited.connect(this, [this] { _on_mouse_exited(); });
}

// --- gestures

void BenchTool::input(engine::InputEvent& event) {
    if (!event.is_key_pressed(key_) || !is_visible_in_tree()) return;
    // An open computer blocks the key; with no level screen at all the key still works.
    auto* level = ToolLevel::of(this);
    if (level && level->is_computer_open()) return;
    toggle();
}

void BenchTool::_on_area_input(engine::InputEvent& event) {
    // Only the press counts; reacting to the release too would undo each click.
    if (event.type == engine::InputEvent::Type::MouseButton && event.button == engine::MouseButton::Left &&
        event.pressed)
        toggle();
}

// Decides by wants_armed_ and not scanning_mode, so a second press during the rise already sends
// the tool back.
void BenchTool::toggle() {
    if (wants_armed_)
        deactivate_scanning_mode();
    else
        activate_scanning_mode();
}

void BenchTool::_on_mouse_entered() {
    const auto* translation = get_tree()->find_service<engine::Translation>();
    Global::of(*this).show_tooltip(translation ? translation->tr(name_key_) : name_key_);
    // The tooltip shows for an armed tool too, but the hover scale would replace its lift, so it
    // stops here.
    if (wants_armed_) return;
    scale_to(HOVER_SCALE, HOVER_SECONDS, engine::Trans::Back, engine::Ease::Out);
    auto* level = ToolLevel::of(this);
    if (!level || level->get_active_tool() == ToolLevel::NO_TOOL) Global::of(*this).hover_mouse(true);
}

void BenchTool::_on_mouse_exited() {
    Global::of(*this).hide_tooltip();
    // An armed tool keeps its lifted scale when the pointer leaves; shrinking it is left to the
    // lowering.
    if (wants_armed_) return;
    scale_to(1, UNHOVER_SECONDS, engine::Trans::Expo, engine::Ease::In);
    auto* level = ToolLevel::of(this);
    if (!level || level->get_active_tool() == ToolLevel::NO_TOOL) Global::of(*this).hover_mouse(false);
}

// --- arming and disarming

void BenchTool::activate_scanning_mode() {
    // A lowering tool ends by clearing the level's shared flags, so the others are dealt with
    // before this rise starts. An ending later than this one's would wipe the flags set below.
    disarm_other_tools(*get_tree(), *this);
    wants_armed_ = true;
    prepare_arming();
    add_lifting();
    shadow_->hide();
    set_z_index(ARMED_Z);
    image_->set_modulate(ARMED_TINT);
    // The outline tells the armed tool apart without its colour.
    show_outline(*this, *image_);
    SoundManager::of(*this).play_sound(ARM_SOUND, false);
    // The height is counted from the rest place, not the current one: with rest y 200 the target
    // is 185 even when the tool is armed again halfway down, so repeated arming cannot make it
    // climb.
    move_to({get_position().x, last_pos.y - RISE}, [this] {
        if (auto* level = ToolLevel::of(this)) {
            level->set_is_tool(true);
            level->set_active_tool(int(tool));
        }
        // Set before the hook, so on_armed() already finds the tool armed.
        scanning_mode = true;
        on_armed();
    });
}

void BenchTool::deactivate_scanning_mode() {
    wants_armed_ = false;
    // Called during the rise, this kills the rise's callback, so the level never hears of that
    // arming. The look is still undone, since all of it is reset in this ending.
    move_to(last_pos, [this] {
        auto* level = ToolLevel::of(this);
        if (level) level->set_is_tool(false);
        // The shrinking starts only once the tool is back in place: 0.15 seconds of move, then 0.2
        // of scaling. on_disarmed() therefore runs before the scale has reached 1.
        remove_lifting();
        shadow_->show();
        set_z_index(rest_z_);
        image_->set_modulate(engine::WHITE);
        hide_outline(*this);
        SoundManager::of(*this).play_sound(DISARM_SOUND, false);
        scanning_mode = false;
        if (level) level->set_active_tool(ToolLevel::NO_TOOL);
        on_disarmed();
    });
}

void BenchTool::close_insides_views() {
    for (engine::Node* node : get_tree()->get_nodes_in_group(Insides::GROUP))
        if (auto* view = dynamic_cast<Insides*>(node)) view->hide_insides();
}

void BenchTool::add_lifting() { scale_to(LIFT_SCALE, LIFT_SECONDS, engine::Trans::Back, engine::Ease::Out); }

void BenchTool::remove_lifting() { scale_to(1, LOWER_SECONDS, engine::Trans::Back, engine::Ease::Out); }

void BenchTool::scale_to(float scale, double seconds, engine::Trans trans, engine::Ease ease) {
    // Hover, lift and lowering share this tween, so the latest request wins: arming under the
    // pointer replaces the growth to 1.2 with the one to 1.5.
    if (scale_) scale_->kill();
    scale_ = engine::create_tween(this);
    scale_->set_trans(trans).set_ease(ease);
    scale_->tween_property(this, "scale", engine::Vec2{scale, scale}, seconds);
}

void BenchTool::move_to(engine::Vec2 place, std::function<void()> then) {
    // A new move replaces one under way, whose ending must not run.
    if (move_) move_->kill();
    move_ = engine::create_tween(this);
    move_->set_trans(engine::Trans::Expo).set_ease(engine::Ease::Out);
    move_->tween_property(this, "position", place, MOVE_SECONDS);
    // Queued after the position step, so `then` runs only when the tool has arrived.
    move_->tween_callback(std::move(then));
}

}  // namespace xenopsy
