/*
 * Builds a limb's nodes from its layout entry and turns pointer and area signals into tool
 * actions. The constructor makes the children, and entering the tree connects the click area's
 * signals. A left press is then routed by the armed tool to a damage scan or to the limb's own
 * insides view, while hovering and scanning tools only switch the outline.
 */
#include "game/body/limb.h"

#include <algorithm>
#include <iostream>

#include "engine/input/input_event.h"
#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/insides.h"
#include "game/body/joint.h"
#include "game/body/outline.h"
#include "game/singletons/body_level.h"

namespace xenopsy {

Limb::Limb(const LimbLayout& layout, engine::Vec2 shadow_offset, engine::Resources* resources)
    : engine::Node2D(std::string(enum_name(layout.limb))), limb(layout.limb), picture_(layout.image) {
    set_position(layout.position);
    set_z_index(layout.z);
    shadow_ = make_child<engine::Sprite2D>("Shadow");
    shadow_->set_position(shadow_offset);
    shadow_->set_modulate(engine::Color{0, 0, 0, 0.35f});
    image_ = make_child<engine::Sprite2D>("Image");
    if (resources) image_->set_texture(resources->load_texture(layout.image));
    for (engine::Vec2 spot : layout.spots) image_->make_child<engine::Node2D>("Spot")->set_position(spot);
    if (!layout.area.empty()) {
        area_ = make_child<engine::Area2D>("Area");
        for (const auto& polygon : layout.area) area_->add_shape(engine::Shape2D::polygon(polygon));
    }
    for (const JointLayout& joint : layout.joints)
        make_child<Joint>(joint.joins_to, joint.radius)->set_position(joint.position);
}

Insides* Limb::get_insides() const { return find_child_as<Insides>(Insides::NODE_NAME, false); }

bool Limb::is_severed() const {
    return std::find(damage.begin(), damage.end(), DamageTypes::TYPES::SEVERED) != damage.end();
}

void Limb::enter_tree() {
    // The shadow copies the picture here and not in the constructor, so a texture set on the image
    // before the limb enters the tree reaches it too.
    shadow_->set_texture(image_->get_texture());
    add_to_group("scanable");
    add_to_group("limbs");
    add_to_group("draggable");
    // A limb may enter the tree more than once; without this guard the signals would connect again
    // and one press would be answered twice.
    if (connected_) return;
    if (!area_) {
        std::cerr << NO_AREA << "\n";
        return;
    }
    connected_ = true;
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    area_->area_entered.connect(this, [this](engine::Area2D* other) { _on_area_entered(other); });
    area_->area_exited.connect(this, [this](engine::Area2D* other) { _on_area_exited(other); });
    area_->mouse_entered.connect(this, [this] { _on_mouse_entered(); });
    area_->mouse_exited.connect(this, [this] { hide_outline(*this); });
}

void Limb::_on_area_input(engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::MouseButton || event.button != engine::MouseButton::Left ||
        !event.pressed)
        return;
    auto* level = BodyLevel::of(this);
    // While an insides view is open the limb ignores the press and leaves the event unhandled.
    if (!level || level->is_insides_opened()) return;
    // Limbs overlap: the press is this limb's alone, or the one beneath would answer it too.
    if (level->is_active(DataEnums::TOOLS::DAMAGE)) {
        level->damage_scan(level->get_current_body(), *this);
        event.handled = true;
    } else if (level->is_active(DataEnums::TOOLS::AUTOPSY)) {
        // The press counts as handled even when this limb has no view, so a limb beneath does not
        // open its own instead.
        if (Insides* view = get_insides()) level->autopsy_scan(*view);
        event.handled = true;
    }
}

void Limb::_on_area_entered(engine::Area2D* other) {
    if (scanning_tool_of(other)) show_outline(*this, *image_);
}

void Limb::_on_area_exited(engine::Area2D* other) {
    if (scanning_tool_of(other)) hide_outline(*this);
}

void Limb::_on_mouse_entered() {
    auto* level = BodyLevel::of(this);
    // Limbs do not answer the extraction tool, so hovering with it shows no outline.
    if (level && level->is_tool_armed() && !level->is_active(DataEnums::TOOLS::EXTRACT)) show_outline(*this, *image_);
}

}  // namespace xenopsy
