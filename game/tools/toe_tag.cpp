/*
 * Turns a click on a desk tag into a disposal tag on the body. Static lookups give each disposal
 * its name, tint and icon. The constructor builds the sprites and an area whose signals drive
 * hover and click; a left press passes through _on_area_input to _on_pressed, which checks the
 * level, the insides view and the body before it changes anything. It then empties the tag group,
 * adds the new Tag and emits tag_selected last, so listeners find the new tag in place. The layout
 * is kept as a copy, but the resources are a plain pointer that must outlive this node.
 */
#include "game/tools/toe_tag.h"

#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/body.h"
#include "game/singletons/body_level.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/tool_level.h"
#include "game/tools/placed_sprite.h"
#include "game/tools/tag.h"

namespace xenopsy {

namespace {

const PicturePath CRYONICS_ICON{"images/icons/image 157.png"};
const PicturePath CREMATION_ICON{"images/icons/image 152.png"};
const PicturePath BURIAL_ICON{"images/icons/image 151.png"};

// Burial shares the final return with any value outside the enum. With no default case, a compiler
// that checks enum switches can point out a disposal added later.
const TextKey& name_of(DataEnums::DISPOSAL target) {
    switch (target) {
        case DataEnums::DISPOSAL::CRYONICS:
            return keys::TAG_CRYONICS;
        case DataEnums::DISPOSAL::CREMATION:
            return keys::TAG_CREMATION;
        case DataEnums::DISPOSAL::BURIAL:
            break;
    }
    return keys::TAG_BURIAL;
}

}  // namespace

engine::Color ToeTag::tint_of(DataEnums::DISPOSAL target) {
    switch (target) {
        case DataEnums::DISPOSAL::CRYONICS:
            return engine::Color::rgba8(0x43, 0xc9, 0xfe);
        case DataEnums::DISPOSAL::CREMATION:
            return engine::Color::rgba8(0xbc, 0x47, 0x82);
        case DataEnums::DISPOSAL::BURIAL:
            break;
    }
    return engine::Color::rgba8(0x00, 0xd5, 0x8b);
}

const PicturePath& ToeTag::icon_of(DataEnums::DISPOSAL target) {
    switch (target) {
        case DataEnums::DISPOSAL::CRYONICS:
            return CRYONICS_ICON;
        case DataEnums::DISPOSAL::CREMATION:
            return CREMATION_ICON;
        case DataEnums::DISPOSAL::BURIAL:
            break;
    }
    return BURIAL_ICON;
}

ToeTag::ToeTag(DataEnums::DISPOSAL target, const TagsLayout& layout, engine::Resources* resources)
    : engine::Node2D(std::string(enum_name(target))), target(target), layout_(layout), resources_(resources) {
    // A disposal with no entry in the layout keeps the node's default position.
    const auto place = layout.toe_tags.find(target);
    if (place != layout.toe_tags.end()) set_position(place->second);
    image_ = add_placed_sprite(this, "Image", resources, layout.toe_tag);
    icon_ = add_placed_sprite(this, "Icon", resources, icon_of(target), layout.toe_tag_icon);
    image_->set_self_modulate(tint_of(target));
    icon_->set_self_modulate(tint_of(target));
    area_ = make_child<engine::Area2D>("Area");
    const engine::Rect2 rect = image_->get_rect();
    // Without a picture width the area falls back to 150 by 90 around the origin, x from -75 to
    // 75, so the tag can still be pressed.
    area_->add_shape(engine::Shape2D::rectangle(rect.size.x > 0 ? rect : engine::Rect2{{-75, -45}, {150, 90}}));
    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    // The tag names its disposal on hover, as the tools name themselves.
    area_->mouse_entered.connect(this, [this] {
        // The member needs this-> here, because plain target would name the constructor's
        // parameter, which the lambda does not capture.
        Global::of(*this).show_tooltip(Data::of(*this).tr(name_of(this->target).value()));
        const auto* level = ToolLevel::of(this);
        // No tool level counts as no tool armed; with a tool armed, the hover state is left alone.
        if (!level || level->get_active_tool() == ToolLevel::NO_TOOL) Global::of(*this).hover_mouse(true);
    });
    area_->mouse_exited.connect(this, [this] {
        Global::of(*this).hide_tooltip();
        const auto* level = ToolLevel::of(this);
        if (!level || level->get_active_tool() == ToolLevel::NO_TOOL) Global::of(*this).hover_mouse(false);
    });
}

// Only the press counts, so the release that follows does not place a second tag.
void ToeTag::_on_area_input(engine::InputEvent& event) {
    if (event.type == engine::InputEvent::Type::MouseButton && event.button == engine::MouseButton::Left &&
        event.pressed)
        _on_pressed();
}

void ToeTag::_on_pressed() {
    if (GameManager::of(*this).CURRENT_LEVEL <= -1) return;
    const auto* body_level = BodyLevel::of(this);
    // A missing body level does not block the press, but a missing tool level does, since the body
    // comes from it.
    if (body_level && body_level->is_insides_opened()) return;
    const ToolLevel* level = ToolLevel::of(this);
    Body* body = level ? level->get_body() : nullptr;
    if (!body) return;
    // 1. The tag on the body goes at once, so the lever never sees two.
    const std::vector<engine::Node*> old_tags = get_tree()->get_nodes_in_group(Tag::GROUP);
    // The list is a copy, so taking tags out of the group does not disturb the loop.
    for (engine::Node* old : old_tags) {
        old->remove_from_group(Tag::GROUP);
        old->queue_free();
    }
    // 2, 3. The new one wears this tag's look.
    auto* tag = body->add_child(std::make_unique<Tag>(target, layout_, resources_));
    tag->get_image()->set_self_modulate(tint_of(target));
    tag->get_holo()->set_self_modulate(tint_of(target));
    tag->get_icon()->set_self_modulate(tint_of(target));
    tag->get_holo_icon()->set_self_modulate(tint_of(target));
    // 4.
    Global::of(*this).tag_selected.emit(target);
}

}  // namespace xenopsy
