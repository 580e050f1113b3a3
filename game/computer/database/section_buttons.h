#pragma once
// What the database's skin, harm and disease lists share: a column of toggle buttons
// of which one at most stands pressed, and the captions that explain themselves.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/computer/case_files/case_files_layout.h"

namespace engine {
class Button;
class Label;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

inline constexpr int LIST_SEPARATION = 6;

engine::Button* add_list_button(engine::VBoxContainer& column, const std::string& text, engine::Vec2 size,
                                int font_size, const char* group);
std::vector<engine::Button*> buttons_of(const engine::VBoxContainer& column);
// Releases every pressed button of `column` but `pressed`, which stays pressed.
void release_others(const engine::VBoxContainer& column, engine::Button& pressed);
// Places a caption made elsewhere (a HoldTip) as its layout field says.
void place_caption(engine::Label& caption, const CardField& field, engine::Color color);

}  // namespace xenopsy
