#pragma once
// Where the computer puts its pieces (content/layouts/screens/computer.json): the
// screen with its tab bar, labels, close control and the tabs' room; the diagnostic
// panel with the still picture and the list of findings; the prop on the desk with its
// caption and the cloud that rises over it. Code supplies state; every place is here.

#include <string>
#include <utility>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "game/computer/case_files/case_files_layout.h"
#include "game/computer/database/database_layout.h"
#include "game/computer/diagnostic/diagnostic_layout.h"
#include "game/computer/messages/messages_layout.h"
#include "game/computer/protocols/protocols_layout.h"

namespace xenopsy {

struct ComputerScreenLayout {
    std::string frame;
    engine::Rect2 tab_bar;
    engine::Vec2 tab_size{232, 76};
    int tab_font_size = 34;
    int tab_separation = 12;
    engine::Rect2 day_label;
    engine::Rect2 credit_label;
    int label_font_size = 40;
    std::string close_image;
    engine::Rect2 close;
    engine::Rect2 content;
    int pending_font_size = 40;
};

struct HoloCloudLayout {
    std::string image;
    engine::Vec2 size{560, 300};
    engine::Vec2 tail;
    engine::Rect2 text;
    int font_size = 34;
    engine::Vec2 start_scale{0.1f, 0.1f};
};

struct ComputerPropLayout {
    std::string image;
    engine::Vec2 size{320, 230};
    // From the prop's top-left corner.
    engine::Rect2 caption;
    int caption_font_size = 34;
    engine::Vec2 holo_pos;
    HoloCloudLayout cloud;
};

struct ComputerLayout {
    static constexpr const char* FILE = "layouts/screens/computer.json";

    ComputerScreenLayout screen;
    DiagnosticLayout diagnostic;
    ComputerPropLayout prop;
    // The case-files tab's own layout file.
    CaseFilesLayout case_files;
    DatabaseLayout database;
    MessagesLayout messages;
    ProtocolsLayout protocols;

    // Every picture the layout names, with the field that names it.
    std::vector<std::pair<std::string, std::string>> pictures;
};

// The layout as the content writes it; faults name the file and field and leave defaults.
ComputerLayout load_computer_layout(const engine::ContentPaths& paths, engine::FaultLog& log);
// The content check's look at the pictures it names: one fault for each that is missing.
void check_computer_layout_pictures(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
