/*
 * Builds one zone beside the table and handles the mouse over it. A press on the zone's area hands
 * over to the armed tongs, which look up the picked objects themselves; a press on the return
 * button sends the contents of the slots back to their start parents. Both ways end in
 * TableObject::teleport(). `has_items` links them: it is set when something is sent here, cleared
 * on return, and decides whether the return button works or refuses. Whether an object already
 * lies here is told by the zone's node name, while `target` picks just the look.
 */
#include "game/tools/drop.h"

#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/table_object.h"
#include "game/records/picture_paths.h"
#include "game/records/text_keys.h"
#include "game/singletons/data.h"
#include "game/singletons/global.h"
#include "game/singletons/scanning_tool.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tool_level.h"
#include "game/tools/extraction_tool.h"
#include "game/tools/placed_sprite.h"

namespace xenopsy {

namespace {

constexpr const char* DRAGGABLE = "draggable";

// `icon` and `name` are references, so a look has to be built from paths and keys that live as
// long as it does, such as the constants below.
struct TargetLook {
    engine::Color cover_tint;
    const PicturePath& icon;
    engine::Color icon_tint;
    // Its hover name.
    const TextKey& name;
};

const PicturePath FAMILY_ICON{"images/icons/family.png"};
const PicturePath POLICE_ICON{"images/icons/badge.png"};
const PicturePath INSTITUTE_ICON{"images/icons/image 155.png"};
const PicturePath TRASH_ICON{"images/icons/image 152.png"};

// The looks are built on the first call and live to the end of the program, so callers may keep
// the reference. TRASH leaves by `break`, which lets the last return also serve a value without a
// case; with no default, the compiler can still warn of a forgotten name.
const TargetLook& look_of(DropTargets::TARGETS target) {
    using T = DropTargets::TARGETS;
    static const TargetLook family{engine::Color::rgba8(0xdc, 0xaf, 0x5b), FAMILY_ICON,
                                   engine::Color::rgba8(0xc4, 0x99, 0x47), keys::ZONE_FAMILY};
    static const TargetLook police{engine::Color::rgba8(0x3d, 0x9a, 0xff), POLICE_ICON,
                                   engine::Color::rgba8(0x3d, 0x9a, 0xff), keys::ZONE_POLICE};
    static const TargetLook institute{engine::Color::rgba8(0x60, 0xae, 0x5c), INSTITUTE_ICON, engine::WHITE,
                                      keys::INSTITUTE};
    static const TargetLook trash{engine::WHITE, TRASH_ICON, engine::WHITE, keys::INCINERATION};
    switch (target) {
        case T::FAMILY:
            return family;
        case T::POLICE:
            return police;
        case T::INSTITUTE:
            return institute;
        case T::TRASH:
            break;
    }
    return trash;
}

bool is_left_press(const engine::InputEvent& event) {
    return event.type == engine::InputEvent::Type::MouseButton && event.button == engine::MouseButton::Left &&
           event.pressed;
}

// Moves the sprite's own rectangle into its parent's space, so that two siblings can be merged: a
// rectangle starting at (-50, -20) on a sprite placed at (10, 100) starts at (-40, 80). Scale and
// rotation are not taken into account.
engine::Rect2 rect_of(const engine::Sprite2D& sprite) {
    engine::Rect2 rect = sprite.get_rect();
    rect.position += sprite.get_position();
    return rect;
}

}  // namespace

Drop::Drop(const DropZoneLayout& zone, const DropLookLayout& look, engine::Resources* resources)
    : engine::Node2D(zone.name), target(zone.target) {
    set_position(zone.position);
    const TargetLook& target_look = look_of(target);
    // The tongs look this child up by the name "Holo" and write the same "alpha" parameter when
    // they light or dim the zone, so both names must match those in ExtractionTool.
    holo_ = add_placed_sprite(this, "Holo", resources, look.holo, look.holo_position);
    holo_->material = engine::make_material("hologram");
    holo_->material->set_shader_parameter("alpha", ExtractionTool::REST_ALPHA);
    cover_ = add_placed_sprite(this, "Cover", resources, look.cover);
    cover_->set_self_modulate(target_look.cover_tint);
    icon_ = add_placed_sprite(this, "Icon", resources, target_look.icon, look.icon_position);
    icon_->set_self_modulate(target_look.icon_tint);
    items = make_child<engine::Node2D>("Items");
    // The slots hang from here, so the layout's slot positions are offsets from the hologram: with
    // the hologram at (0, -80), a slot at (20, 10) lies at (20, -70) in the zone.
    items->set_position(look.holo_position);
    for (size_t i = 0; i < zone.slots.size(); ++i)
        items->make_child<engine::Node2D>("Slot" + std::to_string(i + 1))->set_position(zone.slots[i]);

    // The zone answers over its cover and its hologram; the return button on the cover has its own area.
    area_ = make_child<engine::Area2D>("Area");
    const engine::Rect2 cover_rect = rect_of(*cover_);
    const engine::Rect2 holo_rect = rect_of(*holo_);
    // Both pictures are needed. If either has no width, the area gets no shape and there is
    // nothing to click.
    if (cover_rect.size.x > 0 && holo_rect.size.x > 0)
        area_->add_shape(engine::Shape2D::rectangle(cover_rect.merge(holo_rect)));
    return_button_ = add_placed_sprite(this, "ReturnBtn", resources, look.return_button, look.return_position);
    undo_icon_ = add_placed_sprite(return_button_, "UndoIcon", resources, look.undo_icon);
    undo_icon_->set_self_modulate(UNDO_TINT);
    return_area_ = return_button_->make_child<engine::Area2D>("Area");
    return_area_->add_shape(engine::Shape2D::circle(look.return_radius));

    area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_area_input(event); });
    area_->mouse_entered.connect(this, [this] { _on_area_mouse_entered(); });
    area_->mouse_exited.connect(this, [this] {
        holo_->set_modulate(engine::WHITE);
        Global::of(*this).hide_tooltip();
    });
    return_area_->input_event.connect(this, [this](engine::InputEvent& event) { _on_return_input(event); });
    return_area_->mouse_entered.connect(this, [this] { _on_return_hovered(true); });
    return_area_->mouse_exited.connect(this, [this] { _on_return_hovered(false); });
}

void Drop::enter_tree() { add_to_group(GROUP); }

// --- sending with the tongs

ExtractionTool* Drop::armed_tongs() const {
    // Null without a level, with another tool active, or when the group of tools holds no tongs;
    // callers must check.
    auto* level = ToolLevel::of(this);
    if (!level || level->get_active_tool() != int(DataEnums::TOOLS::EXTRACT)) return nullptr;
    for (engine::Node* node : get_tree()->get_nodes_in_group(ScanningTool::GROUP))
        if (auto* tongs = dynamic_cast<ExtractionTool*>(node)) return tongs;
    return nullptr;
}

bool Drop::has_picked_for_here() const {
    for (engine::Node* node : get_tree()->get_nodes_in_group(DRAGGABLE)) {
        // Members of the group that are not table objects do not count, just as
        // ExtractionTool::teleport_object() passes them over.
        auto* object = dynamic_cast<TableObject*>(node);
        if (object && object->is_selected() && !object->lies_in(get_name().c_str())) return true;
    }
    return false;
}

bool Drop::has_free_slot() const {
    // Any child fills a slot, so a splash left behind by a teleport counts for as long as it stays
    // there.
    for (const auto& slot : items->get_children())
        if (slot->get_children().empty()) return true;
    return false;
}

void Drop::_on_area_input(engine::InputEvent& event) {
    // The return button lies on the cover: a press there is its own.
    if (!is_left_press(event) || return_area_->is_mouse_over()) return;
    ExtractionTool* tongs = armed_tongs();
    if (!tongs) return;
    // Judged before the teleport, since an object that already lies here no longer counts as
    // picked for here. The tongs are called even if this fails, so a press on the zone still ends
    // the pick; a full zone leaves the flag as it was.
    if (has_picked_for_here() && has_free_slot()) has_items = true;
    tongs->teleport_object(*area_);
}

void Drop::_on_area_mouse_entered() {
    // The zone names where it sends things, as the tools name themselves.
    Global::of(*this).show_tooltip(Data::of(*this).tr(look_of(target).name.value()));
    const ExtractionTool* tongs = armed_tongs();
    // The tint goes back to white when the mouse leaves, or when the tongs light or dim the zone.
    if (tongs && tongs->item_picked && has_picked_for_here()) holo_->set_modulate(HIGHLIGHT);
}

// --- the return button

void Drop::_on_return_input(engine::InputEvent& event) {
    if (is_left_press(event)) _on_return_pressed();
}

void Drop::_on_return_hovered(bool entered) {
    undo_icon_->set_self_modulate(entered ? UNDO_HOVER_TINT : UNDO_TINT);
    // The icon changes tint in either case, but with a tool active hover_mouse() is left alone, on
    // entering and on leaving.
    auto* level = ToolLevel::of(this);
    if (!level || level->get_active_tool() == ToolLevel::NO_TOOL) Global::of(*this).hover_mouse(entered);
}

void Drop::_on_return_pressed() {
    SoundManager& sound = SoundManager::of(*this);
    if (!has_items) {
        sound.play_sound(REFUSAL_SOUND, false);
        return;
    }
    sound.play_sound(RETURN_SOUND, false);
    // Gathered first: a teleport leaves its splash in the slot it starts from.
    std::vector<TableObject*> leaving;
    for (const auto& slot : items->get_children())
        for (const auto& child : slot->get_children()) {
            auto* object = dynamic_cast<TableObject*>(child.get());
            // Passes over children that are not table objects, such as a splash, and objects with
            // no start parent to go back to.
            if (object && object->is_in_group(DRAGGABLE) && object->start_parent) leaving.push_back(object);
        }
    for (TableObject* object : leaving) object->teleport(object->start_parent.get());
    has_items = false;
}

}  // namespace xenopsy
