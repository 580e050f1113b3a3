/*
 * Loads the protocols tab's look from its JSON file into a plain struct that starts out holding
 * the header's defaults, then answers lookups of named places in it. Sizes are read with a range,
 * while colours and names are read without one.
 */
#include "game/computer/protocols/protocols_layout.h"

#include "engine/content/content_reader.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

// An unknown name gets one shared blank entry instead of an exception. A known one gets a
// reference into `fields`, good only as long as this layout and that entry live.
const CardField& ProtocolsLayout::field(const std::string& name) const {
    static const CardField none;
    const auto found = fields.find(name);
    return found == fields.end() ? none : found->second;
}

ProtocolsLayout load_protocols_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    constexpr engine::Limits<int> FONT_SIZES{8, 200};
    ProtocolsLayout layout;
    engine::ContentReader top(read_content_file(paths, ProtocolsLayout::FILE, log), ProtocolsLayout::FILE, log);
    // An unusable file gives back the struct's defaults with `fields` empty, so field() then
    // answers every name with the blank entry.
    if (!top.valid()) return layout;
    top.read("text", layout.text);
    top.read("caption", layout.caption);
    top.read("accent", layout.accent);
    top.read("button_size", layout.button_size, SCREEN_PLACE);
    top.read("button_font", layout.button_font_size, FONT_SIZES);
    top.read("text_font", layout.text_font_size, FONT_SIZES);
    top.read("first_panel", layout.first_panel);
    if (auto card = top.field("card")) {
        RuleCardLayout& out = layout.card;
        card->read("width", out.width, SCREEN_PLACE);
        card->read("margin", out.margin, engine::Limits<float>{0, 100});
        card->read("row_height", out.row_height, SCREEN_PLACE);
        card->read("kind_font", out.kind_font_size, FONT_SIZES);
        card->read("value_font", out.value_font_size, FONT_SIZES);
        card->read("header_font", out.header_font_size, FONT_SIZES);
        card->read("background", out.background);
        card->read("border", out.border);
        card->read("new_mark", out.new_mark);
    }
    if (auto fields = top.field("fields")) read_card_fields(*fields, ProtocolsLayout::FIELD_NAMES, layout.fields);
    return layout;
}

}  // namespace xenopsy
