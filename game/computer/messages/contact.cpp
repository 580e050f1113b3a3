/*
 * Builds a toggle button with an icon, a name and a badge for the count of new lines. A press
 * hides the badge and emits messages_showed with this contact, while the name's colour changes
 * only through set_chosen. size_changed places the parts by hand whenever the button's size
 * changes.
 */
#include "game/computer/messages/contact.h"

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"

namespace xenopsy {

namespace {

constexpr float GAP = 12;
constexpr float BADGE_SIZE = 36;

}  // namespace

// The base class is initialised first and gets `name` before it is moved into `i_name`, so the
// move cannot empty it too early. A count of zero or less means read, and the badge then starts
// hidden.
Contact::Contact(std::string name, std::shared_ptr<engine::Texture> icon, int new_lines, const MessagesLayout& layout)
    : engine::Button(name), i_name(std::move(name)), number(new_lines), is_read(new_lines <= 0) {
    set_toggle_mode(true);
    add_to_group(GROUP);
    add_to_group(NON_BOT_GROUP);
    set_custom_minimum_size(layout.entry_size);
    auto* picture = make_child<engine::TextureRect>("Icon", std::move(icon));
    picture->set_expand(true);
    picture->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    picture->set_mouse_filter(engine::MouseFilter::Ignore);
    icon_ = picture;
    name_label_ = make_child<engine::Label>("Name", i_name);
    name_label_->set_font_size(layout.entry_font_size);
    name_label_->set_vertical_alignment(engine::VAlign::Center);
    name_label_->set_clip_text(true);
    name_label_->set_mouse_filter(engine::MouseFilter::Ignore);
    badge_ = make_child<engine::Panel>("Badge");
    engine::StyleBox box;
    box.bg_color = layout.badge;
    box.corner_radius = BADGE_SIZE / 2;
    badge_->set_style(box);
    badge_->set_mouse_filter(engine::MouseFilter::Ignore);
    badge_text_ = badge_->make_child<engine::Label>("Number", std::to_string(number));
    badge_text_->set_rect({{0, 0}, {BADGE_SIZE, BADGE_SIZE}});
    // 36 * 0.6 = 21.6, cut to a font size of 21.
    badge_text_->set_font_size(int(BADGE_SIZE * 0.6f));
    badge_text_->set_font_color(layout.badge_text);
    badge_text_->set_horizontal_alignment(engine::HAlign::Center);
    badge_text_->set_vertical_alignment(engine::VAlign::Center);
    badge_text_->set_mouse_filter(engine::MouseFilter::Ignore);
    badge_->set_visible(number > 0);
    // Lays out the finished parts once, since calls made before the badge existed returned early.
    size_changed();
    set_chosen(false);
}

bool Contact::is_badge_shown() const { return badge_->is_visible(); }

void Contact::set_chosen(bool chosen) {
    // Sets the state without emitting a toggle, so code can mark the chosen contact without it
    // counting as a press.
    set_pressed_no_signal(chosen);
    name_label_->set_font_color(engine::Color::hex(chosen ? SELECTED_COLOR : TEXT_COLOR));
}

void Contact::on_pressed() {
    badge_->hide();
    messages_showed.emit(this);
}

void Contact::size_changed() {
    engine::Button::size_changed();
    // The badge is made after the icon and the name label, so this one test covers all three.
    if (!badge_) return;
    // The picture square at the left, the name beside it, the badge at the right end.
    const engine::Vec2 size = get_size();
    // A 300 by 84 entry gives a picture side of 60, a name from 84 that is 300 - 84 - 36 - 24 =
    // 156 wide, and a badge at x 252, y 24. The name thus ends at 240, one GAP before the badge.
    const float side = size.y - 2 * GAP;
    icon_->set_rect({{GAP, GAP}, {side, side}});
    const float name_left = GAP * 2 + side;
    name_label_->set_rect({{name_left, 0}, {std::max(1.0f, size.x - name_left - BADGE_SIZE - GAP * 2), size.y}});
    badge_->set_rect({{size.x - BADGE_SIZE - GAP, (size.y - BADGE_SIZE) / 2}, {BADGE_SIZE, BADGE_SIZE}});
}

}  // namespace xenopsy
