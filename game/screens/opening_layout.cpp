/*
 * Reads the opening story's layout from its content file over the built-in defaults, appending the
 * computer messages in the order of the file and reporting problems to the fault log.
 */
#include "game/screens/opening_layout.h"

#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

OpeningLayout load_opening_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    OpeningLayout layout;
    engine::ContentReader record(read_content_file(paths, OpeningLayout::FILE, log), OpeningLayout::FILE, log);
    if (!record.valid()) return layout;
    record.read("background", layout.background);
    record.read("blocks", layout.blocks);
    record.read("next", layout.next);
    read_rect(record, "text_rect", layout.text_rect);
    read_rect(record, "computer", layout.computer);
    if (auto messages = record.field("messages")) {
        for (size_t i = 0; i < messages->size(); ++i) {
            engine::ContentReader message = messages->element(i);
            // The reference is good for this turn only, since the next emplace_back may move the
            // elements.
            OpeningMessageLayout& out = layout.messages.emplace_back();
            message.read("id", out.id);
            message.read("text", out.text);
            message.read("seconds", out.seconds, engine::Limits<double>{0, 60});
            message.read("conditions", out.conditions);
            message.read("next", out.next);
        }
    }
    // A wrong count is only reported: the layout is returned with the blocks it has, and
    // OpeningText copes with any number.
    if (layout.blocks.size() != 4) log.add(OpeningLayout::FILE, "blocks", "expected four text blocks");
    return layout;
}

}  // namespace xenopsy
