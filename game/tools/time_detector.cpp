/*
 * Builds a dial from a face, a unit label and a needle, and drives the needle with two separate
 * tweens, one for its rotation and one for its colour. The constructor makes the children, and the
 * first entry into the tree connects the global signals. A finding and a reset both end in
 * turn_to, which replaces the turn that is running. Callers speak in degrees, while the needle
 * itself is rotated in radians.
 */
#include "game/tools/time_detector.h"

#include <numbers>

#include "engine/render/resources.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/global.h"

namespace xenopsy {

namespace {

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Each picture fills the whole dial, so face and needle share one centre, and it ignores the mouse
// so that the dial itself gets the pointer.
engine::TextureRect* add_picture(engine::Control* parent, const char* name, const PicturePath& picture,
                                 engine::Resources* resources) {
    auto* rect = parent->make_child<engine::TextureRect>(name);
    rect->set_rect({{0, 0}, TimeDetector::SIZE});
    rect->set_mouse_filter(engine::MouseFilter::Ignore);
    if (resources) rect->set_texture(resources->load_texture(picture));
    return rect;
}

}  // namespace

// The stops are uneven: one day to two is 58.5 degrees, three days to more is 14. A value outside
// the cases gives the rest angle.
float TimeDetector::angle_of(Damaged::TIME how_long) {
    switch (how_long) {
        case Damaged::TIME::LESS_DAY:
            return -120;
        case Damaged::TIME::ONE_DAY:
            return -105.5f;
        case Damaged::TIME::TWO_DAYS:
            return -47;
        case Damaged::TIME::THREE_DAYS:
            return 14;
        case Damaged::TIME::MORE_THREE_DAYS:
            return 28;
    }
    return REST_ANGLE;
}

TimeDetector::TimeDetector(engine::Vec2 centre, engine::Resources* resources) : engine::Control("TIME") {
    set_rect({centre - SIZE / 2, SIZE});
    // It only watches the pointer leave; clicks go on to what lies under it.
    set_mouse_filter(engine::MouseFilter::Pass);
    add_picture(this, "Image", IMAGE, resources);
    unit_ = make_child<engine::Label>("Unit");
    unit_->set_text_key(keys::DIAL_DAYS.value());
    unit_->set_rect(UNIT_RECT);
    unit_->set_font_size(UNIT_FONT_SIZE);
    unit_->set_font_color(engine::Color::hex("48c6c9"));
    unit_->set_horizontal_alignment(engine::HAlign::Center);
    unit_->set_vertical_alignment(engine::VAlign::Center);
    unit_->set_mouse_filter(engine::MouseFilter::Ignore);
    arrow_ = add_picture(this, "Arrow", NEEDLE, resources);
    // Half of 280 by 280 is (140, 140), so the needle turns about the dial's centre and not its
    // corner.
    arrow_->set_pivot_offset(SIZE / 2);
    arrow_->set_rotation(radians(REST_ANGLE));
}

void TimeDetector::enter_tree() {
    // Entering the tree again must not connect the handlers twice.
    if (entered_) return;
    entered_ = true;
    // The flash ends on pink, so the needle keeps that tint until the pointer leaves the dial.
    mouse_exited.connect(this, [this] { arrow_->set_modulate(engine::WHITE); });
    if (!is_visible_in_tree()) return;
    Global& global = Global::of(*this);
    global.time_detected.connect(this, [this](const Damaged* finding) { _on_cause_selected(finding); });
    global.lever_pressed.connect(this, [this] { reset_data(); });
}

float TimeDetector::get_angle() const { return arrow_->get_rotation() * 180 / std::numbers::pi_v<float>; }

void TimeDetector::reset_data() { turn_to(REST_ANGLE, REST_SECONDS); }

void TimeDetector::_on_cause_selected(const Damaged* finding) {
    if (!finding) return;
    // Two flashes must not write the same colour at once.
    if (flash_) flash_->kill();
    flash_ = engine::create_tween(arrow_);
    flash_->set_trans(engine::Trans::Quad).set_ease(engine::Ease::In);
    flash_->tween_property(arrow_, "modulate", engine::WHITE, FLASH_WHITE_SECONDS);
    flash_->tween_property(arrow_, "modulate", FLASH, FLASH_PINK_SECONDS);
    flash_->tween_property(arrow_, "modulate", engine::WHITE, FLASH_WHITE_SECONDS);
    flash_->tween_property(arrow_, "modulate", FLASH, FLASH_PINK_SECONDS);
    turn_to(angle_of(finding->how_long), TURN_SECONDS);
}

void TimeDetector::turn_to(float degrees, double seconds) {
    // Dropping the old turn lets the new one start from wherever the needle stands. The Back curve
    // overshoots, so get_angle can briefly read beyond either end.
    if (turn_) turn_->kill();
    turn_ = engine::create_tween(arrow_);
    turn_->set_trans(engine::Trans::Back).set_ease(engine::Ease::InOut);
    turn_->tween_property(arrow_, "rotation", radians(degrees), seconds);
}

}  // namespace xenopsy
