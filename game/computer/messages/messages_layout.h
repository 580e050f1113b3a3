#pragma once
// Where the messages tab puts its pieces (content/layouts/computer/messages.json): the
// contacts and files lists on the left, the feed with its caption on the right, and
// the look of an entry, a bubble and a badge. Places are by the name of the node.

#include <map>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "game/computer/case_files/case_files_layout.h"

namespace xenopsy {

struct MessagesLayout {
    static constexpr const char* FILE = "layouts/computer/messages.json";
    static constexpr const char* FIELD_NAMES[] = {"ContactsCaption", "Contacts", "FilesCaption", "Files",
                                                  "FilesNoData",     "Caption",  "Feed",         "FeedNoData"};

    std::map<std::string, CardField> fields;
    engine::Color text = engine::WHITE;
    engine::Color caption = engine::WHITE;
    // An entry of the contacts or files list: its size, avatar and name's font.
    engine::Vec2 entry_size{420, 80};
    int entry_font_size = 28;
    engine::Color badge = engine::WHITE;
    engine::Color badge_text = engine::BLACK;
    // A bubble: its width, inner margin, text size, picture and video size, colours.
    float bubble_width = 600;
    float bubble_margin = 16;
    int bubble_font_size = 26;
    engine::Vec2 bubble_picture{480, 270};
    engine::Color bubble = engine::BLACK;
    engine::Color bubble_border = engine::WHITE;
    int separator_font_size = 22;
    float separator_height = 35;

    const CardField& field(const std::string& name) const;
};

MessagesLayout load_messages_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
