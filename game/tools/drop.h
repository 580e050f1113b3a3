#pragma once
// A destination zone beside the table. With an organ or item picked by the tongs, a
// click on the zone sends it there: it teleports into a free slot of the zone's
// hologram and floats. The zone's name is what the grading reads (`Disposition`,
// `Observation`); its target only chooses its look. The return button sends
// everything in the zone back to where it lay in the body. On hover the zone names
// where it sends things.

#include "engine/core/math.h"
#include "engine/scene2d/node2d.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/tools/drop_targets.h"
#include "game/tools/tool_layouts.h"

namespace engine {
class Area2D;
class Resources;
class Sprite2D;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

// The hover names of the looks the text keys do not name already.
namespace keys {
inline const TextKey ZONE_FAMILY{"ZONE_FAMILY"};
inline const TextKey ZONE_POLICE{"ZONE_POLICE"};
}  // namespace keys

class ExtractionTool;

class Drop : public engine::Node2D {
public:
    using TARGETS = DropTargets::TARGETS;
    static constexpr const char* GROUP = "drops";
    static constexpr engine::Color HIGHLIGHT = engine::Color::rgba8(0x00, 0xd5, 0x8b);
    static constexpr engine::Color UNDO_TINT = engine::Color::rgba8(0x48, 0xc6, 0xc9);
    static constexpr engine::Color UNDO_HOVER_TINT = engine::Color::rgba8(0xc9, 0xbc, 0x53);
    static inline const SoundPath RETURN_SOUND{"audio/sounds/computer_beep_1.wav"};
    static inline const SoundPath REFUSAL_SOUND{"audio/sounds/ui_locked.wav"};

    // Pictures come from `resources` when given (tests may build without).
    Drop(const DropZoneLayout& zone, const DropLookLayout& look, engine::Resources* resources);

    TARGETS target;
    // Something has been sent into the zone since its last return.
    bool has_items = false;
    // `Items`: its children are the slots, each holding at most one object.
    engine::Node2D* items = nullptr;

    engine::Sprite2D* get_cover() const { return cover_; }
    engine::Sprite2D* get_icon() const { return icon_; }
    engine::Sprite2D* get_holo() const { return holo_; }
    engine::Area2D* get_area() const { return area_; }
    engine::Node2D* get_return_button() const { return return_button_; }
    engine::Area2D* get_return_area() const { return return_area_; }
    engine::Sprite2D* get_undo_icon() const { return undo_icon_; }

    // Everything in the slots goes back to where it lay when it entered the scene.
    void _on_return_pressed();

    void enter_tree() override;

private:
    void _on_area_input(engine::InputEvent& event);
    void _on_area_mouse_entered();
    void _on_return_input(engine::InputEvent& event);
    void _on_return_hovered(bool entered);
    // The tongs, when they are the armed tool.
    ExtractionTool* armed_tongs() const;
    // A picked object that does not lie here yet.
    bool has_picked_for_here() const;
    // A slot holds nothing: a full zone refuses what is sent.
    bool has_free_slot() const;

    engine::Sprite2D* cover_ = nullptr;
    engine::Sprite2D* icon_ = nullptr;
    engine::Sprite2D* holo_ = nullptr;
    engine::Area2D* area_ = nullptr;
    engine::Node2D* return_button_ = nullptr;
    engine::Sprite2D* undo_icon_ = nullptr;
    engine::Area2D* return_area_ = nullptr;
};

}  // namespace xenopsy
