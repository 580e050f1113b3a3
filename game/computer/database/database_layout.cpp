/*
 * Reads the database tab's layout from its content file into a struct that already holds usable
 * defaults, and hands out its parts by name. The content check runs the same loader, so it reports
 * the same faults.
 */
#include "game/computer/database/database_layout.h"

#include "engine/content/content_reader.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

namespace {

constexpr engine::Limits<int> FONT_SIZES{8, 200};

// When the key is absent, size and font keep what the caller passed in, which here are the
// struct's defaults: a species row stays 500 by 56 with font size 30.
void read_button(engine::ContentReader& top, const char* key, engine::Vec2& size, int& font) {
    auto button = top.field(key);
    if (!button) return;
    button->read("size", size, SCREEN_PLACE);
    button->read("font", font, FONT_SIZES);
}

}  // namespace

const CardField& DatabaseLayout::field(const std::string& name) const {
    // The result is a reference, so the empty part is static and outlives the call.
    static const CardField none;
    const auto found = fields.find(name);
    return found == fields.end() ? none : found->second;
}

DatabaseLayout load_database_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    DatabaseLayout layout;
    engine::ContentReader top(read_content_file(paths, DatabaseLayout::FILE, log), DatabaseLayout::FILE, log);
    // Without a readable file the defaults go back with no fields at all, and field() then answers
    // every name with the empty part.
    if (!top.valid()) return layout;
    top.read("text", layout.text);
    top.read("caption", layout.caption);
    top.read("panel", layout.panel);
    read_button(top, "row", layout.row_size, layout.row_font_size);
    read_button(top, "skin_button", layout.skin_button_size, layout.skin_font_size);
    read_button(top, "damage_button", layout.damage_button_size, layout.damage_font_size);
    top.read("chip_size", layout.chip_size, SCREEN_PLACE);
    top.read("filter_icon_size", layout.filter_icon_size, SCREEN_PLACE);
    top.read("diagram_image", layout.diagram_image);
    top.read("arrows_image", layout.arrows_image);
    if (auto fields = top.field("fields")) read_card_fields(*fields, DatabaseLayout::FIELD_NAMES, layout.fields);
    return layout;
}

void check_database_layout(const engine::ContentPaths& paths, bool pictures, engine::FaultLog& log) {
    // Loading comes before the test of pictures because it is what writes the layout's faults to
    // the log.
    const DatabaseLayout layout = load_database_layout(paths, log);
    if (!pictures) return;
    check_layout_pictures(paths, DatabaseLayout::FILE,
                          {{"diagram_image", layout.diagram_image}, {"arrows_image", layout.arrows_image}}, log);
}

}  // namespace xenopsy
