#pragma once
// Where the level screen puts its pieces (content/layouts/screens/level.json): the
// room and its lamp, the desk with the tools' homes and the computer's spot, the
// travelling table with its containers, the tray for loose limbs, the lever with its
// lamps and hints, and the report form. Code supplies state; every position is here.

#include <map>
#include <string>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "game/computer/computer_layout.h"
#include "game/records/data_enums.h"
#include "game/tools/tool_layouts.h"

namespace xenopsy {

struct LevelLayout {
    static constexpr const char* FILE = "layouts/screens/level.json";

    PlacedPicture room;
    PlacedPicture top_light;
    PlacedPicture desk;
    std::map<DataEnums::TOOLS, engine::Vec2> tool_homes;
    engine::Vec2 computer;

    std::string table_image;
    engine::Vec2 table_middle{960, 576};
    engine::Vec2 table_start{-1000, 576};
    engine::Vec2 body_parent;

    engine::Vec2 drops_middle{960, 592};
    engine::Vec2 drops_start{-1000, 592};
    DropLookLayout drop_look;
    std::vector<DropZoneLayout> drop_zones;
    TagsLayout tags;

    PlacedPicture items;
    std::vector<engine::Vec2> item_slots;
    // The box a loose limb in one of them fits in.
    engine::Vec2 item_slot_size{370, 96};
    engine::Vec2 insides_position;
    engine::Rect2 camera;

    LeverLayout lever;
    ReportLayout report;
    engine::Rect2 tutor_time;
    DisplayLayout display;
    // The computer's own layout file.
    ComputerLayout computer_screen;

    // Every picture the layout names, with the field that names it.
    std::vector<std::pair<std::string, std::string>> pictures;
};

// The layout as the content writes it; faults name the file and field and leave defaults.
LevelLayout load_level_layout(const engine::ContentPaths& paths, engine::FaultLog& log);
// The content check's look at the pictures it names: one fault for each that is missing.
void check_level_layout_pictures(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
