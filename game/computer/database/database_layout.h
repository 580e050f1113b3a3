#pragma once
// Where the database tab puts its pieces (content/layouts/computer/database.json):
// the section buttons and the placeholder; the species filters, list and description;
// the skin, harm and disease lists with their details; the organ diagram. Every part
// is placed by the name of the node that shows it, in its section's coordinates.

#include <map>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "game/computer/case_files/case_files_layout.h"

namespace xenopsy {

struct DatabaseLayout {
    static constexpr const char* FILE = "layouts/computer/database.json";
    // Every part the tab shows; the file must place each.
    static constexpr const char* FIELD_NAMES[] = {
        // the tab
        "Races", "Skins", "Damages", "Organs", "Section", "Placeholder",
        // species, within the section
        "ColorFilter", "HeightFilter", "WeightFilter", "Reset", "RaceList", "RaceNoData", "DescNoData", "Name",
        "Picture", "NoImage", "ColorCaption", "ColorIcon", "HeightCaption", "HeightIcon", "LimbsCaption", "Limbs",
        "SkinCaption", "Skin", "VitalCaption", "Vital", "LifespanCaption", "Lifespan", "VerifiedCaption", "Verified",
        // skins
        "SkinList", "SkinNoData", "SkinName", "SkinPicture", "SkinDesc", "ResistCaption", "Resist",
        // harms and diseases
        "DamageList", "DamageNoData", "DamageName", "VisibleCaption", "Visible", "ConditionLine", "ConditionCaption",
        "Condition", "TargetCaption", "Target", "AffectCaption", "Affect",
        // organs
        "Diagram", "OrganHint", "Arrows"};

    std::map<std::string, CardField> fields;
    engine::Color text = engine::WHITE;
    engine::Color caption = engine::WHITE;
    engine::Color panel = engine::BLACK;
    // A species row, a skin button, a harm or disease button.
    engine::Vec2 row_size{500, 56};
    int row_font_size = 30;
    engine::Vec2 skin_button_size{500, 60};
    int skin_font_size = 30;
    engine::Vec2 damage_button_size{500, 50};
    int damage_font_size = 26;
    engine::Vec2 chip_size{64, 64};
    engine::Vec2 filter_icon_size{40, 40};
    std::string diagram_image;
    std::string arrows_image;

    // The part, or an empty one when the layout lacks it (the loader has said so).
    const CardField& field(const std::string& name) const;
};

// The layout as the content writes it; faults name the file and field and leave defaults.
DatabaseLayout load_database_layout(const engine::ContentPaths& paths, engine::FaultLog& log);
// The content check's look at the layout: its faults and, with `pictures`, the diagram's pictures.
void check_database_layout(const engine::ContentPaths& paths, bool pictures, engine::FaultLog& log);

}  // namespace xenopsy
