/*
 * Runs the life of one toe tag on the body, from its arrival to its removal. On its first ready it
 * beams in and then unfolds its hologram; a click leads to take_away, which plays the same steps
 * backwards and frees the node. The leaving_ flag, set once and not cleared, stops a second
 * removal, pointer answers and any return to the group.
 */
#include "game/tools/tag.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "game/effects/holo_splash.h"
#include "game/records/body_content.h"
#include "game/singletons/body_level.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"
#include "game/tools/placed_sprite.h"
#include "game/tools/toe_tag.h"

namespace xenopsy {

namespace {

// end_teleport looks the splash up by this name, so the node from make_holo_splash has to bear it.
constexpr const char* SPLASH = "HoloSplash";

}  // namespace

Tag::Tag(DataEnums::DISPOSAL target, const TagsLayout& layout, engine::Resources* resources)
    : engine::Node2D(std::string(enum_name(target)) + "_TAG"), target(target) {
    set_position(layout.on_body);
    shadow_ = add_placed_sprite(this, "Shadow", resources, layout.shadow, layout.shadow_offset);
    image_ = add_placed_sprite(this, "Image", resources, layout.disposal_tag);
    icon_ = add_placed_sprite(this, "Icon", resources, ToeTag::icon_of(target), layout.tag_icon);
    holo_ = add_placed_sprite(this, "Holo", resources, layout.holo, layout.holo_position);
    holo_icon_ = add_placed_sprite(holo_, "HoloIcon", resources, ToeTag::icon_of(target), layout.holo_icon);
    holo_->material = engine::make_material("hologram");
    // The hologram starts at no size and stays unseen until teleport_in grows it; its icon is a
    // child and scales along.
    holo_->set_scale({0, 0});
    area_ = make_child<engine::Area2D>("Area");
    const engine::Rect2 rect = image_->get_rect();
    // Without a picture the clickable box is 110 by 64 around the tag's origin, from -55 to 55 and
    // from -32 to 32.
    area_->add_shape(engine::Shape2D::rectangle(rect.size.x > 0 ? rect : engine::Rect2{{-55, -32}, {110, 64}}));
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    area_->mouse_entered.connect(this, [this] { _on_hovered(true); });
    area_->mouse_exited.connect(this, [this] { _on_hovered(false); });
}

void Tag::enter_tree() {
    // A tag on its way out that enters the tree again must not count as placed once more.
    if (!leaving_) add_to_group(GROUP);
}

void Tag::ready() {
    // The arrival plays once, even if ready is called again.
    if (entered_) return;
    entered_ = true;
    set_z_index(ORDER);
    const engine::Color colour = ToeTag::tint_of(target);
    holo_->material->set_shader_parameter("color1", colour);
    holo_->material->set_shader_parameter("color2", colour);
    teleport_in();
}

// --- teleports

void Tag::start_splash() {
    auto splash = make_holo_splash(BodyContent::of(*get_tree()).look.holo_splash);
    add_child(std::move(splash))->set_emitting(true);
}

void Tag::end_teleport() {
    if (engine::Node* splash = find_child(SPLASH, false)) splash->queue_free();
    image_->material = nullptr;
}

void Tag::teleport_in() {
    start_splash();
    SoundManager::of(*this).play_sound(ARRIVE_SOUND, false);
    // A progress of 1 is the tag wholly gone and 0 the tag whole, so arriving runs from 1 to 0 and
    // leaving from 0 to 1.
    image_->material = engine::make_material("teleport", {{"beam_size", BEAM_SIZE}, {"progress", 1.0}});
    shadow_->show();
    auto tween = engine::create_tween(this);
    tween->tween_property(image_, "material:progress", 0.0f, TELEPORT_SECONDS);
    tween->tween_callback([this] {
        end_teleport();
        // Started from the callback, so the hologram opens only after the image has arrived and
        // its teleport material is off.
        auto grow = engine::create_tween(this);
        grow->set_trans(engine::Trans::Expo).set_ease(engine::Ease::In);
        grow->tween_property(holo_, "scale", engine::Vec2{1, 1}, HOLO_SECONDS);
    });
}

void Tag::take_away() {
    if (leaving_) return;
    leaving_ = true;
    // Out of "tags" before anyone hears of it: the lever and the grading see it gone at once.
    remove_from_group(GROUP);
    Global::of(*this).tag_deselected.emit();
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Expo).set_ease(engine::Ease::In);
    tween->tween_property(holo_, "scale", engine::Vec2{0, 0}, HOLO_SECONDS);
    tween->tween_callback([this] {
        start_splash();
        SoundManager::of(*this).play_sound(LEAVE_SOUND, false);
        // Set in a callback between the two animations: the image stays plain while the hologram
        // shrinks, and the material is there when the next step drives its progress.
        image_->material = engine::make_material("teleport", {{"beam_size", BEAM_SIZE}, {"progress", 0.0}});
        shadow_->hide();
    });
    tween->set_trans(engine::Trans::Linear);
    tween->tween_property(image_, "material:progress", 1.0f, TELEPORT_SECONDS);
    tween->tween_callback([this] {
        end_teleport();
        // The node must outlive both animations, so it is freed only here, long after it left the
        // group.
        queue_free();
    });
}

// --- the pointer

bool Tag::answers_pointer() const {
    const auto* level = BodyLevel::of(this);
    // With no level found, nothing blocks the pointer except the tag's own leaving.
    return !leaving_ && !(level && (level->is_insides_opened() || level->is_tool_armed()));
}

void Tag::_on_area_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left ||
        !event.pressed)
        return;
    if (answers_pointer()) take_away();
}

void Tag::_on_hovered(bool entered) {
    // Leaving is passed on in every case. If a tool was armed or the tag taken away while the
    // pointer was over it, holding the exit back would leave the hover on.
    if (!entered || answers_pointer()) Global::of(*this).hover_mouse(entered);
}

}  // namespace xenopsy
