/*
 * Turns clicks on the probe into arming or scanning. The first left click goes to
 * activate_scanning_mode, and from then on physics_process keeps the probe at the pointer; a later
 * click goes to scan, which sends the body's damaged_liquids to the display. The scanning_mode
 * flag decides between the two, and clearing it is enough to send the probe back to last_pos. The
 * light runs apart from this, on area overlaps alone.
 */
#include "game/tools/liquid_detector.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/text/translation.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/input_router.h"
#include "game/body/limb.h"
#include "game/records/body_params.h"
#include "game/singletons/body_level.h"
#include "game/singletons/global.h"
#include "game/tools/display.h"

namespace xenopsy {

LiquidDetector::LiquidDetector(engine::Resources* resources) : engine::Node2D("LIQUID") {
    shadow_ = make_child<engine::Sprite2D>("Shadow");
    shadow_->set_position(SHADOW_OFFSET);
    shadow_->set_modulate(engine::Color{0, 0, 0, 0.35f});
    image_ = make_child<engine::Sprite2D>("Image");
    if (resources) image_->set_texture(resources->load_texture(IMAGE));
    // Has to follow the loading of the image's texture, since the shadow borrows that same one.
    shadow_->set_texture(image_->get_texture());
    light_ = make_child<engine::Sprite2D>("Light");
    if (resources) light_->set_texture(resources->load_texture(LIGHT_IMAGE));
    light_->set_position(LIGHT_AT);
    light_->hide();
    // Without a picture a 90 by 170 box stands in, so the probe still has a shape to click.
    const engine::Vec2 size = image_->get_texture() ? image_->get_texture()->size() : engine::Vec2{90, 170};
    area_ = make_child<engine::Area2D>("Area");
    area_->add_shape(engine::Shape2D::rectangle(size));
}

void LiquidDetector::enter_tree() {
    add_to_group(GROUP);
    // A second entry into the tree rejoins the group but must not connect the signals again or
    // overwrite the resting place.
    if (entered_) return;
    entered_ = true;
    last_pos = get_position();
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    area_->area_entered.connect(this, [this](engine::Area2D*) { update_light(); });
    area_->area_exited.connect(this, [this](engine::Area2D*) { update_light(); });
    // Its name while it lies on the desk; armed, it hangs under the pointer.
    area_->mouse_entered.connect(this, [this] {
        if (scanning_mode) return;
        const auto* translation = get_tree()->find_service<engine::Translation>();
        Global::of(*this).show_tooltip(translation ? translation->tr(keys::LIQUID_DETECTOR.value())
                                                   : keys::LIQUID_DETECTOR.value());
    });
    area_->mouse_exited.connect(this, [this] { Global::of(*this).hide_tooltip(); });
}

void LiquidDetector::physics_process(double) {
    // The pointer is a global position, while last_pos was read with get_position and so is
    // relative to the parent; the two need different setters.
    if (scanning_mode)
        set_global_position(engine::InputRouter::of(*get_tree()).pointer());
    else
        set_position(last_pos);
}

Display* LiquidDetector::display() const {
    auto* level = ToolLevel::of(this);
    return level ? dynamic_cast<Display*>(level->get_tool(DataEnums::TOOLS::DISPLAY)) : nullptr;
}

// --- arming

void LiquidDetector::_on_area_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left ||
        !event.pressed)
        return;
    if (scanning_mode)
        scan();
    else
        activate_scanning_mode();
}

void LiquidDetector::activate_scanning_mode() {
    engine::InputRouter::of(*get_tree()).set_cursor("grab.png");
    disarm_other_tools(*get_tree(), *this);
    if (Display* screen = display()) screen->scanning_mode();
    if (auto* level = ToolLevel::of(this)) level->set_is_tool(true);
    // The click that arms the probe comes while the pointer is over it, so the tooltip raised by
    // mouse_entered may still be up.
    Global::of(*this).hide_tooltip();
    scanning_mode = true;
    scale_to(ARMED_SCALE, ARM_SECONDS);
    shadow_->hide();
}

void LiquidDetector::deactivate_scanning_mode() {
    engine::InputRouter::of(*get_tree()).set_cursor("mouse.png");
    if (auto* level = ToolLevel::of(this)) level->set_is_tool(false);
    scanning_mode = false;
    scale_to(1, DISARM_SECONDS);
    shadow_->show();
}

void LiquidDetector::scale_to(float scale, double seconds) {
    // Two tweens must not pull at the scale together. If the probe is disarmed 0.1 s after arming,
    // the new tween ends at 0.3 s, but the old one would run on to 0.5 s and leave the probe at
    // 1.2.
    if (scale_) scale_->kill();
    scale_ = engine::create_tween(this);
    scale_->set_trans(engine::Trans::Back).set_ease(engine::Ease::Out);
    scale_->tween_property(this, "scale", engine::Vec2{scale, scale}, seconds);
}

// --- reading

std::vector<engine::Area2D*> LiquidDetector::limb_areas_over() const {
    std::vector<engine::Area2D*> limbs;
    for (engine::Area2D* other : area_->get_overlapping_areas())
        if (other->get_name() == "Area" && dynamic_cast<Limb*>(other->get_parent())) limbs.push_back(other);
    return limbs;
}

// Asks for the overlaps afresh instead of counting entries and exits, so passing from one limb
// straight onto another keeps the light on.
void LiquidDetector::update_light() { light_->set_visible(!limb_areas_over().empty()); }

void LiquidDetector::scan() {
    Display* screen = display();
    auto* level = BodyLevel::of(this);
    const BodyParams* body = level ? level->get_current_body() : nullptr;
    if (!screen || !body) return;
    // The entries point at the body's own records and are not copies. A body without changes still
    // sends an empty list for each limb, while a click over no limb sends nothing.
    ScanFindings changes;
    for (const auto& change : body->damaged_liquids) changes.push_back(change.get());
    // Once for each limb under it: over two limbs the same result shows twice.
    for (size_t i = 0, n = limb_areas_over().size(); i < n; ++i)
        screen->display_data(DataEnums::TOOLS::LIQUID, changes, nullptr);
}

}  // namespace xenopsy
