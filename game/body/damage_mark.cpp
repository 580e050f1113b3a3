/*
 * Passes left presses and releases on a cleanable mark to the level, and times the hold that
 * removes the mark. _on_hold starts the timer and _on_release drops it; if it runs out first,
 * _on_clean plays the vanishing and frees the node.
 */
#include "game/body/damage_mark.h"

#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/texture.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "game/singletons/body_level.h"

namespace xenopsy {

DamageMark::DamageMark(std::string name) : engine::Sprite2D(std::move(name)) {
    area_ = make_child<engine::Area2D>("Area");
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
}

// The mouse area is sized here from the picture, so a picture set later does not change it until
// the mark enters the tree again. Old shapes are cleared first so they don't pile up. With no
// picture the width is 0 and a square from -16 to 16 is used.
void DamageMark::enter_tree() {
    const engine::Rect2 rect = get_rect();
    area_->clear_shapes();
    area_->add_shape(engine::Shape2D::rectangle(
        rect.size.x > 0 ? rect : engine::Rect2{-PLAIN_SIZE / 2, -PLAIN_SIZE / 2, PLAIN_SIZE, PLAIN_SIZE}));
}

void DamageMark::_on_area_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left) return;
    if (!is_in_group("cleanable")) return;
    auto* level = BodyLevel::of(this);
    if (!level || level->is_insides_opened() || !level->is_active(DataEnums::TOOLS::CLEAN)) return;
    if (event.pressed)
        level->cleanning_start(*this);
    else
        level->cleaning_stop(*this);
}

void DamageMark::_on_hold() {
    // Dropping a running timer first leaves one at most, however often a hold begins.
    _on_release();
    auto* hold = make_child<engine::Timer>("HoldTimer");
    hold->set_one_shot(true);
    hold->timeout.connect(this, [this] { _on_clean(); });
    hold->start(HOLD_SECONDS);
    timer = hold->ref<engine::Timer>();
}

void DamageMark::_on_release() {
    if (auto* running = timer.get()) running->queue_free();
    timer = {};
}

void DamageMark::_on_clean() {
    // The timer has done its work and is removed before the tween starts; the mark itself is freed
    // only by the tween's last step.
    _on_release();
    auto tween = engine::create_tween(this);
    tween->tween_property(this, "modulate", engine::Color{1, 1, 1, 0}, FADE_SECONDS)
        .set_trans(engine::Trans::Circ)
        .set_ease(engine::Ease::Out);
    tween->tween_property(this, "scale", engine::Vec2{0, 0}, SHRINK_SECONDS)
        .set_trans(engine::Trans::Circ)
        .set_ease(engine::Ease::Out);
    tween->tween_callback([this] { queue_free(); });
}

}  // namespace xenopsy
