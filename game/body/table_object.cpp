/*
 * Runs the shared life of organs and items: setup, lifting, sizing, floating, teleporting and
 * answering the pointer. The last assigned holder, kept apart from the tree parent, decides the
 * size and whether the object floats. A teleport dissolves the picture, moves the object under its
 * destination, then restores it, with callbacks at the end of each tween driving the next stage.
 * Presses go through the level, which scans, picks or drops the object according to the armed
 * tool.
 */
#include "game/body/table_object.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/animation_player.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "game/body/insides.h"
#include "game/body/outline.h"
#include "game/effects/holo_splash.h"
#include "game/records/body_content.h"
#include "game/singletons/body_level.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {

constexpr engine::Color REFUSED_FLASH = engine::Color::rgba8(0xff, 0x95, 0x95);

// Lets a tween drive a shader parameter. The material is looked up on each call because teleports
// replace and clear it; without one, reads give 0 and writes do nothing.
engine::Property<float> material_value(engine::Sprite2D* image, const char* parameter) {
    return {
        [image, parameter](engine::Node&) { return image->material ? image->material->get_float(parameter) : 0.0f; },
        [image, parameter](engine::Node&, const float& value) {
            if (image->material) image->material->set_shader_parameter(parameter, value);
        }};
}

}  // namespace

TableObject::TableObject(std::string name) : engine::Node2D(std::move(name)) {
    shadow_ = make_child<engine::Sprite2D>("Shadow");
    image_ = make_child<engine::Sprite2D>("Image");
    area_ = make_child<engine::Area2D>("Area");
    animation_ = make_child<engine::AnimationPlayer>("AnimationPlayer");
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    area_->area_entered.connect(this, [this](engine::Area2D* other) { _on_area_entered(other); });
    area_->area_exited.connect(this, [this](engine::Area2D* other) { _on_area_exited(other); });
    area_->mouse_entered.connect(this, [this] {
        auto* level = BodyLevel::of(this);
        if (level && level->is_tool_armed()) show_outline(*this, *image_);
    });
    area_->mouse_exited.connect(this, [this] { hide_outline(*this); });
}

void TableObject::ready() {
    if (get_tree()) animation_->add_animations(BodyContent::of(*get_tree()).look.animations);
    // Derived classes set the image's texture before calling this, as the shadow and the click
    // rectangle are both taken from it.
    shadow_->set_texture(image_->get_texture());
    shadow_->set_modulate(engine::Color{0, 0, 0, 0.35f});
    const engine::Rect2 rect = image_->get_rect();
    // Without a picture the rectangle has no width, and no click shape is added.
    if (rect.size.x > 0) area_->add_shape(engine::Shape2D::rectangle(rect));
    set_selected(false);
    set_parent_holder(get_parent());
    // Both records start at the holder the object was first placed in; arrive() later updates only
    // old_parent.
    start_parent = parent_;
    old_parent = parent_;
}

// --- lifting and size

void TableObject::set_selected(bool selected) {
    selected_ = selected;
    set_lift(selected);
}

void TableObject::set_parent_holder(engine::Node* holder) {
    // A null holder clears the reference, and lies_in() then falls back to the tree parent.
    parent_ = holder ? holder->ref() : engine::NodeRef<engine::Node>();
    set_size();
}

void TableObject::set_lift(bool is_lifted) {
    play(WOOSH_SOUND, true);
    auto tween = engine::create_tween(this);
    // Parallel, so the shadow changes along with the move and not after it. Positions are local to
    // the parent: lifting ends at (0, -25), lowering at (0, 0).
    tween->set_parallel(true);
    tween->set_trans(engine::Trans::Cubic).set_ease(engine::Ease::Out);
    if (is_lifted) {
        if (lies_in("Organs") && object_type() == DataEnums::OBJECT_TYPES::ORGAN) play(BONE_SOUND, true);
        tween->tween_property(this, "position", engine::Vec2{0, -LIFT_HEIGHT}, LIFT_SECONDS);
        tween->tween_property(shadow_, "scale", engine::Vec2{0, 0}, LIFT_SECONDS);
    } else {
        tween->tween_property(this, "position", engine::Vec2{0, 0}, LIFT_SECONDS);
        tween->tween_property(shadow_, "scale", engine::Vec2{1, 1}, SHADOW_GROW_SECONDS);
    }
}

bool TableObject::lies_in(const char* name) const {
    // The holder it was last given, so a size is right the moment it is assigned.
    const engine::Node* from = parent_ ? parent_.get() : get_parent();
    for (const engine::Node* node = from; node; node = node->get_parent())
        if (node->get_name() == name) return true;
    return false;
}

void TableObject::set_size() {
    const float size = lies_in("Organs") ? FULL_SIZE : TRAY_SIZE;
    set_scale({size, size});
}

// --- floating in a tray

void TableObject::floating(bool on) {
    if (on) {
        // This runs on every physics tick, so the animation is started only when it is not already
        // the current one.
        if (animation_->get_current_animation() != FLOATING && animation_->has_animation(FLOATING))
            animation_->play(FLOATING);
    } else if (animation_->is_playing()) {
        animation_->stop();
        // Returns the picture to its origin, so it does not stay where the float broke off.
        image_->set_position({0, 0});
    }
}

void TableObject::physics_process(double) {
    const bool in_tray = lies_in("Items");
    floating(in_tray);
    if (!in_tray) return;
    // The outline is a sibling of the image and does not follow its floating by itself, so its
    // position is copied each tick.
    if (auto* outline = find_child_as<engine::Sprite2D>(OUTLINE_NAME, false))
        outline->set_position(image_->get_position());
}

// --- teleport

void TableObject::set_teleport_value(float value) {
    if (image_->material) image_->material->set_shader_parameter("progress", value);
}
void TableObject::set_alpha_value(float value) {
    if (image_->material) image_->material->set_shader_parameter("alpha", value);
}
void TableObject::set_factor_value(float value) {
    if (image_->material) image_->material->set_shader_parameter("effect_factor", value);
}

void TableObject::teleport(engine::Node* target) {
    if (!target) return;
    const bool into_zone = target->is_in_group("drops");
    engine::Node* destination = target;
    // For a drop zone the real destination is a spot picked from its "Items" child; if none comes
    // back, the object is refused and stays where it is.
    if (into_zone) {
        destination = Global::of(*this).random_spot(target->find_child("Items", false));
    }
    if (!destination) return refuse();

    // Keeps scanning tools from outlining the object until the last callback in arrive() clears
    // it.
    is_teleporting = true;
    hide_outline(*this);
    auto splash = make_holo_splash(BodyContent::of(*get_tree()).look.holo_splash);
    splash->set_position(get_position());
    splash->set_z_index(1);
    // The splash joins the current parent and not the object, so it stays at the place of
    // departure when the object is reparented.
    auto* added = get_parent()->add_child(std::move(splash));
    added->set_emitting(true);
    splash_ = added->ref<engine::Particles2D>();

    image_->material = engine::make_material("teleport", {{"beam_size", BodyContent::of(*get_tree()).look.beam_size}});
    set_teleport_value(0);
    play(TELEPORT_SOUND, false);
    auto tween = engine::create_tween(this);
    // Progress climbs from 0 to 1 in 0.25 s here and falls back to 0 in another 0.25 s in
    // arrive(), so the whole trip takes half a second.
    tween->tween_property(this, material_value(image_, "progress"), 1.0f, TELEPORT_SECONDS);
    tween->tween_callback([this, ref = destination->ref(), into_zone] {
        if (auto* to = ref.get()) arrive(to, into_zone);
    });
}

void TableObject::arrive(engine::Node* destination, bool into_zone) {
    // The old holder has to be saved before set_parent_holder() overwrites it. That call also
    // resizes the object, for example from 1 to 0.5 when it goes from "Organs" to a tray.
    old_parent = parent_;
    reparent(destination);
    set_position({0, 0});
    set_parent_holder(destination);
    if (into_zone) {
        shadow_->hide();
    } else {
        shadow_->set_scale({1, 1});
        shadow_->show();
    }
    auto tween = engine::create_tween(this);
    tween->tween_property(this, material_value(image_, "progress"), 0.0f, TELEPORT_SECONDS);
    // Cleanup waits for the tween's end, because the tween writes to the material that is cleared
    // here. The splash is held by reference, since it may be gone by then.
    tween->tween_callback([this] {
        if (auto* splash = splash_.get()) splash->queue_free();
        splash_ = {};
        set_selected(false);
        image_->material = nullptr;
        is_teleporting = false;
    });
}

void TableObject::refuse() {
    // Deselecting lowers the object back onto its present holder, as it has not been moved.
    set_selected(false);
    if (lies_in("Items")) {
        shadow_->hide();
    } else {
        shadow_->set_scale({1, 1});
        shadow_->show();
    }
    play(LOCKED_SOUND, false);
    auto tween = engine::create_tween(this);
    tween->set_trans(engine::Trans::Bounce).set_ease(engine::Ease::Out);
    // The two steps run one after the other: 0.5 s to the flash colour, then 0.5 s back to white.
    tween->tween_property(image_, "modulate", REFUSED_FLASH, FLASH_SECONDS);
    tween->tween_property(image_, "modulate", engine::WHITE, FLASH_SECONDS);
}

// --- clicks and outline

bool TableObject::answers_extraction() const {
    // An object in a tray can be taken at once. Elsewhere the nearest insides view above it must
    // be open, and an object with no such view does not answer.
    if (lies_in("Items")) return true;
    for (const engine::Node* node = get_parent(); node; node = node->get_parent())
        if (auto* view = dynamic_cast<const Insides*>(node)) return view->is_opened;
    return false;
}

void TableObject::_on_area_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left ||
        !event.pressed)
        return;
    auto* level = BodyLevel::of(this);
    if (!level) return;
    // An object lies over its limb: the scan is the object's alone.
    if (level->is_active(DataEnums::TOOLS::DAMAGE)) {
        level->damage_scan(level->get_current_body(), *this);
        event.handled = true;
    }
    if (level->is_active(DataEnums::TOOLS::EXTRACT)) {
        if (!answers_extraction()) return;
        // A press toggles: the first picks the object up, and one on a selected object drops it.
        if (selected_)
            level->drop_object(*area_);
        else
            level->pick_object(*area_);
        return;
    }
    _on_pressed_unarmed();
}

void TableObject::_on_area_entered(engine::Area2D* other) {
    const engine::Node* tool = scanning_tool_of(other);
    if (!tool || is_teleporting) return;
    auto* level = BodyLevel::of(this);
    // Only the extraction tool is held back here; other scanning tools still outline a severed
    // organ or a job tag that cannot be taken.
    if (level && tool == level->get_extraction_tool() && hidden_from_extraction()) return;
    show_outline(*this, *image_);
}

void TableObject::_on_area_exited(engine::Area2D* other) {
    if (other && other->get_name() == "ScanArea") hide_outline(*this);
}

void TableObject::play(const SoundPath& sound, bool pitch) { SoundManager::of(*this).play_sound(sound, pitch); }

}  // namespace xenopsy
