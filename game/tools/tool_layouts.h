#pragma once
// Where the desk's pieces put their parts, as the level screen's layout
// (content/layouts/screens/level.json) gives them: the drop zones and their look,
// the toe tags, the lever, the report form and the findings display.

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/animation.h"
#include "game/records/data_enums.h"
#include "game/tools/drop_targets.h"

namespace xenopsy {

struct PlacedPicture {
    std::string image;
    engine::Vec2 position;
};

// One zone of the drop set: its name is what the grading reads, its target its look.
struct DropZoneLayout {
    std::string name;
    DropTargets::TARGETS target = DropTargets::TARGETS::TRASH;
    engine::Vec2 position;  // from the set's centre
    // The slots of its `Items`, from the hologram's centre; each holds one object.
    std::vector<engine::Vec2> slots;
};

// What every zone of the set is drawn with, in the zone's own coordinates.
struct DropLookLayout {
    std::string cover;
    std::string holo;
    engine::Vec2 holo_position;
    engine::Vec2 icon_position;
    std::string return_button;
    std::string undo_icon;
    engine::Vec2 return_position;
    float return_radius = 36;
};

// The three toe tags on the desk and the disposal tag they put on the body.
struct TagsLayout {
    std::string toe_tag;
    // From the desk's `TAGS` home, per disposal.
    std::map<DataEnums::DISPOSAL, engine::Vec2> toe_tags;
    engine::Vec2 toe_tag_icon;
    std::string disposal_tag;
    std::string holo;
    std::string shadow;
    // Where it lies on the body, from the body's origin.
    engine::Vec2 on_body;
    engine::Vec2 tag_icon;
    engine::Vec2 holo_position;
    engine::Vec2 holo_icon;
    engine::Vec2 shadow_offset;
};

struct LeverLayout {
    engine::Vec2 position{1830, 690};
    std::string image_up;
    std::string image_down;
    // Rectangles in the lever's own coordinates.
    engine::Rect2 handle;
    engine::Rect2 reset;
    std::string lamp_image;
    engine::Vec2 green_lamp;
    engine::Vec2 red_lamp;
    engine::Color green_tint = engine::WHITE;
    engine::Color red_tint = engine::WHITE;
    std::string signal_light_image;
    engine::Vec2 signal_light;
    engine::Rect2 hold_bar;
    engine::Color hold_bar_fill = engine::WHITE;
    engine::Rect2 shortcut_hint;
    engine::Rect2 tutorial_hint;
    std::map<std::string, engine::Animation> animations;
};

struct ReportHolderLayout {
    engine::Rect2 title;
    engine::Rect2 indicator;
    engine::Rect2 blank;
};

struct ReportLayout {
    std::string tool_image;
    engine::Rect2 tool;
    std::string panel_image;
    // Where the panel waits, below the screen; a press raises it by `slide`.
    engine::Rect2 panel;
    float slide = 700;
    std::string indicator_image;
    engine::Rect2 heading;
    // The form's own close control, inside the panel.
    std::string close_image;
    engine::Rect2 close;
    ReportHolderLayout identity;
    ReportHolderLayout cause;
};

// The findings display, in its own coordinates from its top-left corner.
struct DisplayLayout {
    engine::Vec2 size{600, 380};
    // Drawn at this scale on the wall.
    float scale = 1;
    // The header row: the limb's icon, what was scanned and the word leading to the results.
    engine::Rect2 header;
    engine::Vec2 icon{60, 60};
    // The row of results, and the size of one unit in it.
    engine::Rect2 list;
    engine::Vec2 unit{250, 64};
    float unit_gap = 12;
    // The day-0 hint.
    engine::Rect2 tutor;
};

}  // namespace xenopsy
