#pragma once
// Making the database's parts where its layout places them: a text, a picture, a
// scrolling column. The node takes the part's name, so scenarios and tests find it.

#include <string>

#include "engine/ui/label.h"
#include "game/computer/case_files/case_files_layout.h"

namespace engine {
class Control;
class Node;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

engine::Label* add_field_label(engine::Node* parent, const std::string& name, const CardField& field,
                               engine::Color color);
engine::TextureRect* add_field_picture(engine::Node* parent, const std::string& name, const CardField& field);
// The column inside a scroll container placed at `field`.
engine::VBoxContainer* add_field_column(engine::Node* parent, const std::string& name, const CardField& field,
                                        int separation);
// A plain area that lets the pointer through to what lies under its empty parts.
engine::Control* add_field_area(engine::Node* parent, const std::string& name, const CardField& field);

}  // namespace xenopsy
