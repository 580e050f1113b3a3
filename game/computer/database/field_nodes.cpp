/*
 * Builds single UI nodes from layout fields: each helper makes a named child under the given
 * parent, copies the field's rectangle onto it and hands back a pointer for the caller to fill in.
 * The nodes made here ignore the mouse, apart from the scroll container, whose filter is left as
 * it was.
 */
#include "game/computer/database/field_nodes.h"

#include "engine/ui/box_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"

namespace xenopsy {

engine::Label* add_field_label(engine::Node* parent, const std::string& name, const CardField& field,
                               engine::Color color) {
    auto* label = parent->make_child<engine::Label>(name);
    label->set_rect(field.rect);
    // A size of 0 or less means the layout names none, and the label keeps the size it already
    // has.
    if (field.font_size > 0) label->set_font_size(field.font_size);
    label->set_horizontal_alignment(field.align);
    label->set_vertical_alignment(engine::VAlign::Center);
    label->set_autowrap(true);
    label->set_font_color(color);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    return label;
}

engine::TextureRect* add_field_picture(engine::Node* parent, const std::string& name, const CardField& field) {
    auto* picture = parent->make_child<engine::TextureRect>(name);
    picture->set_rect(field.rect);
    picture->set_expand(true);
    picture->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    picture->set_mouse_filter(engine::MouseFilter::Ignore);
    return picture;
}

engine::VBoxContainer* add_field_column(engine::Node* parent, const std::string& name, const CardField& field,
                                        int separation) {
    auto* scroll = parent->make_child<engine::ScrollContainer>(name);
    scroll->set_rect(field.rect);
    auto* column = scroll->make_child<engine::VBoxContainer>("Column");
    column->set_separation(separation);
    column->set_mouse_filter(engine::MouseFilter::Ignore);
    // The caller gets the inner column and adds rows there, while the part's name sits on the
    // scroll container around it.
    return column;
}

engine::Control* add_field_area(engine::Node* parent, const std::string& name, const CardField& field) {
    auto* area = parent->make_child<engine::Control>(name);
    area->set_rect(field.rect);
    area->set_mouse_filter(engine::MouseFilter::Ignore);
    return area;
}

}  // namespace xenopsy
