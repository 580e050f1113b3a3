#pragma once
// Where the case-files tab puts its pieces (content/layouts/computer/case_files.json):
// the panel and its grid of cards, the no-data line, the drag marker, and every
// field of one card by the name of the node that shows it. Code supplies state; the
// look of a card is here.

#include <map>
#include <span>
#include <string>

#include "engine/content/content_reader.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"

namespace xenopsy {

// One part of a card: its rectangle and, for a text, its font size and alignment.
struct CardField {
    engine::Rect2 rect;
    int font_size = 0;
    engine::HAlign align = engine::HAlign::Left;
};

// A part as the content writes it: {"rect": [x, y, w, h], "font": 28, "align": "center"}.
void read_card_field(engine::ContentReader& field, CardField& out);
// Every part of `names` from the object `fields`; a missing one is a fault.
void read_card_fields(engine::ContentReader& fields, std::span<const char* const> names,
                      std::map<std::string, CardField>& out);

struct CaseCardLayout {
    // Every part a card shows; the file must place each.
    static constexpr const char* FIELD_NAMES[] = {
        "Name",           "Photo",        "NoPhoto",       "SpeciesCaption", "Species",        "ColorCaption",
        "ColorIcon",      "Color",        "HeightCaption", "HeightIcon",     "Height",         "SkinCaption",
        "Skin",           "LimbsCaption", "Limbs",         "FeatureCaption", "FeaturePicture", "FeatureNumber",
        "Feature",        "AgeCaption",   "Age",           "TimeCaption",    "Time",           "OccupationCaption",
        "OccupationIcon", "Occupation",   "Select"};

    engine::Vec2 size{600, 440};
    engine::Color background = engine::BLACK;
    engine::Color border = engine::WHITE;
    // The border of the card whose case is chosen.
    engine::Color selected_border = engine::WHITE;
    float border_width = 2;
    float corner_radius = 0;
    engine::Color text = engine::WHITE;
    engine::Color caption = engine::WHITE;
    engine::Color photo_frame = engine::BLACK;
    // The occupation icons are drawn white for this tint.
    engine::Color occupation_tint = engine::WHITE;
    // By node name: "Name", "Photo", "Species" … (see the file's comments).
    std::map<std::string, CardField> fields;

    // The field, or an empty one when the layout lacks it (the loader has said so).
    const CardField& field(const std::string& name) const;
};

struct CaseFilesLayout {
    static constexpr const char* FILE = "layouts/computer/case_files.json";

    engine::Vec2 size{1220, 900};
    // Cards fill rows of `columns` from the top-left, `gap` apart.
    int columns = 2;
    engine::Vec2 gap{20, 20};
    CardField no_data;
    engine::Color no_data_color = engine::WHITE;
    // The copy marker that follows the pointer while a card is dragged, centred on it.
    std::string preview_image;
    engine::Vec2 preview_size{50, 50};
    CaseCardLayout card;
};

// The layout as the content writes it; faults name the file and field and leave defaults.
CaseFilesLayout load_case_files_layout(const engine::ContentPaths& paths, engine::FaultLog& log);
// The content check's look at the layout: its faults and, with `pictures`, the drag marker.
void check_case_files_layout(const engine::ContentPaths& paths, bool pictures, engine::FaultLog& log);

}  // namespace xenopsy
