#pragma once
// What the opening story says and in which order its screens come
// (content/layouts/screens/opening.json): the text screen's four blocks, then the
// computer messages, the last with the conditions the player agrees to.

#include <string>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"

namespace xenopsy {

struct OpeningMessageLayout {
    std::string id;
    std::string text;
    double seconds = 10;
    std::vector<std::string> conditions;
    // The screen the continue button opens.
    std::string next;
};

struct OpeningLayout {
    static constexpr const char* FILE = "layouts/screens/opening.json";

    engine::Color background = engine::BLACK;
    std::vector<std::string> blocks;
    std::string next;
    engine::Rect2 text_rect{{260, 160}, {1400, 700}};
    engine::Rect2 computer{{0, 0}, {1920, 1080}};
    std::vector<OpeningMessageLayout> messages;
};

OpeningLayout load_opening_layout(const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
