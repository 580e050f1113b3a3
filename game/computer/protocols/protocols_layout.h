#pragma once
// Where the protocols tab puts its pieces (content/layouts/computer/protocols.json):
// the column of section buttons on the left, the panel shown on the right, and the
// look of a rule card. Places are by the name of the node.

#include <map>
#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "game/computer/case_files/case_files_layout.h"

namespace xenopsy {

struct RuleCardLayout {
    float width = 560;
    float margin = 14;
    float row_height = 80;
    int kind_font_size = 22;
    int value_font_size = 32;
    int header_font_size = 22;
    engine::Color background = engine::BLACK;
    engine::Color border = engine::WHITE;
    engine::Color new_mark = engine::WHITE;
};

struct ProtocolsLayout {
    static constexpr const char* FILE = "layouts/computer/protocols.json";
    static constexpr const char* FIELD_NAMES[] = {"Buttons", "Panel"};

    std::map<std::string, CardField> fields;
    engine::Color text = engine::WHITE;
    engine::Color caption = engine::WHITE;
    // The rent's figure in the rent text.
    std::string accent = "yellow";
    engine::Vec2 button_size{300, 64};
    int button_font_size = 28;
    int text_font_size = 28;
    // The panel shown before any button is pressed.
    std::string first_panel = "NoData";
    RuleCardLayout card;

    const CardField& field(const std::string& name) const;
};

ProtocolsLayout load_protocols_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
