/*
 * Reads the look and places of the messages tab from its JSON file into a struct that already
 * holds defaults. load_messages_layout fills the struct, and field then serves places by node
 * name.
 */
#include "game/computer/messages/messages_layout.h"

#include "engine/content/content_reader.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

const CardField& MessagesLayout::field(const std::string& name) const {
    // Static so that the returned reference stays valid. A name that is not in the map gets this
    // default place, and looking it up with find avoids adding it.
    static const CardField none;
    const auto found = fields.find(name);
    return found == fields.end() ? none : found->second;
}

MessagesLayout load_messages_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    constexpr engine::Limits<int> FONT_SIZES{8, 200};
    MessagesLayout layout;
    engine::ContentReader top(read_content_file(paths, MessagesLayout::FILE, log), MessagesLayout::FILE, log);
    // A file that cannot be used yields the defaults, for example entries of 420 by 80, and an
    // empty map of places.
    if (!top.valid()) return layout;
    top.read("text", layout.text);
    top.read("caption", layout.caption);
    top.read("entry_size", layout.entry_size, SCREEN_PLACE);
    top.read("entry_font", layout.entry_font_size, FONT_SIZES);
    top.read("badge", layout.badge);
    top.read("badge_text", layout.badge_text);
    top.read("bubble_width", layout.bubble_width, SCREEN_PLACE);
    top.read("bubble_margin", layout.bubble_margin, engine::Limits<float>{0, 100});
    top.read("bubble_font", layout.bubble_font_size, FONT_SIZES);
    top.read("bubble_picture", layout.bubble_picture, SCREEN_PLACE);
    top.read("bubble", layout.bubble);
    top.read("bubble_border", layout.bubble_border);
    top.read("separator_font", layout.separator_font_size, FONT_SIZES);
    top.read("separator_height", layout.separator_height, SCREEN_PLACE);
    if (auto fields = top.field("fields")) read_card_fields(*fields, MessagesLayout::FIELD_NAMES, layout.fields);
    return layout;
}

}  // namespace xenopsy
