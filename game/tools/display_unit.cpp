/*
 * A framed toggle button that carries one scanned result and acts when it is pressed. The
 * constructor lays out one or two labels and wires the signals. The first entry into the tree then
 * fixes the day, writes the text and looks a file up among that day's uploads, and ready() settles
 * the second line. A press goes one of three ways by what the variant holds: a finding to
 * choose_cause(), a file to upload(), and plain text springs back. The styles colour just the
 * frame and the glass, so recolour() has to bring the label text into line with the button's
 * state.
 */
#include "game/tools/display_unit.h"

#include <algorithm>

#include "engine/ui/auto_size_label.h"
#include "game/records/item_params.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/tools/cause_choice.h"
#include "game/tools/display.h"

namespace xenopsy {

namespace {

constexpr engine::Color TEXT = engine::Color::rgba8(0x48, 0xc6, 0xc9);
constexpr engine::Color CHOSEN = engine::Color::rgba8(0xc9, 0xbc, 0x53);
constexpr engine::Color GLASS = engine::Color::rgba8(0x0e, 0x1f, 0x27, 0xd0);
constexpr engine::Color DISABLED = engine::Color::rgba8(0x3d, 0x5f, 0x6c);
constexpr float BORDER = 2;
constexpr float CORNER = 8;
constexpr float MARGIN = 8;

engine::StyleBox box(engine::Color border, engine::Color background) {
    engine::StyleBox style;
    style.bg_color = background;
    style.border = engine::Sides::all(BORDER);
    style.border_color = border;
    style.corner_radius = CORNER;
    return style;
}

}  // namespace

DisplayUnit::DisplayUnit(Scanned scanned, std::string content_text, std::string second_line, engine::Vec2 size)
    : engine::Button("Unit"), content(std::move(content_text)), scanned_data(scanned) {
    set_toggle_mode(true);
    set_custom_minimum_size(size);
    set_size(size);
    set_style(engine::ButtonState::Normal, box(TEXT, GLASS));
    set_style(engine::ButtonState::Hover, box(CHOSEN, GLASS));
    set_style(engine::ButtonState::Pressed, box(CHOSEN, CHOSEN.with_alpha(0.28f)));
    set_style(engine::ButtonState::Disabled, box(DISABLED, GLASS));
    set_style(engine::ButtonState::Focus, box(TEXT, GLASS));
    // The label fits itself inside the frame, over a smaller second line when there is one.
    const float second = second_line.empty() ? 0 : SECOND_LINE_FONT_SIZE + MARGIN / 2;
    label_ = make_child<engine::AutoSizeLabel>("Label");
    // Two lines share the height.
    const int font = second_line.empty() ? FONT_SIZE : SHARED_FONT_SIZE;
    label_->set_max_font_size(font);
    label_->set_font_size(font);
    // The second line takes its strip off the bottom. In a frame 100 high, `second` is 22 + 4 =
    // 26, so this label runs from 4 to 70 and the second line from 70 to 96.
    label_->set_rect({{MARGIN, MARGIN / 2}, {size.x - 2 * MARGIN, size.y - MARGIN - second}});
    label_->set_horizontal_alignment(engine::HAlign::Center);
    label_->set_vertical_alignment(engine::VAlign::Center);
    // Presses and hovering have to reach the button underneath, not stop at its label.
    label_->set_mouse_filter(engine::MouseFilter::Ignore);
    if (!second_line.empty()) {
        second_line_ = make_child<engine::AutoSizeLabel>("Kind", std::move(second_line));
        second_line_->set_max_font_size(SECOND_LINE_FONT_SIZE);
        second_line_->set_font_size(SECOND_LINE_FONT_SIZE);
        second_line_->set_rect({{MARGIN, size.y - second - MARGIN / 2}, {size.x - 2 * MARGIN, second}});
        second_line_->set_horizontal_alignment(engine::HAlign::Center);
        second_line_->set_mouse_filter(engine::MouseFilter::Ignore);
    }
    // These three signals cover the pressed and hovered state that recolour() reads. Disabling is
    // not among them, so show_uploaded() calls it by hand.
    toggled.connect(this, [this](bool) { recolour(); });
    mouse_entered.connect(this, [this] { recolour(); });
    mouse_exited.connect(this, [this] { recolour(); });
}

// Null when the unit holds a file or plain text, and also when the stored finding is itself null;
// on_pressed() then tries the next kind.
const Damaged* DisplayUnit::get_finding() const {
    const auto* finding = std::get_if<const Damaged*>(&scanned_data);
    return finding ? *finding : nullptr;
}

void DisplayUnit::enter_tree() {
    engine::Button::enter_tree();
    add_to_group(GROUP);
    // A unit that leaves the tree and comes back keeps the day and the text of its first entry.
    if (entered_) return;
    entered_ = true;
    // Set before the lookup below, which uses it as the key. upload() files under this same day,
    // even if the current day has moved on since.
    item_date = GameManager::of(*this).CURRENT_DAY;
    label_->set_text(content);
    // A file uploaded today stays uploaded.
    if (const auto* const* file = std::get_if<const ItemParams*>(&scanned_data)) {
        const auto& files = GameManager::of(*this).FILES;
        const auto today = files.find(item_date);
        if (today != files.end() && std::any_of(today->second.begin(), today->second.end(),
                                                [file](const ItemParams& up) { return up.id == (*file)->id; }))
            show_uploaded();
    }
    recolour();
}

void DisplayUnit::ready() {
    engine::Button::ready();
    // Lines of some scripts stand taller than their type: the second line keeps to the frame's foot.
    if (!second_line_) return;
    const float height = second_line_->get_combined_minimum_size().y;
    second_line_->set_position({MARGIN, get_size().y - MARGIN / 2 - height});
}

void DisplayUnit::on_pressed() {
    if (const Damaged* finding = get_finding()) return choose_cause(*this, *finding);
    if (const auto* const* file = std::get_if<const ItemParams*>(&scanned_data)) return upload(**file);
    // Nothing to choose: the press leaves no mark.
    set_pressed_no_signal(false);
}

void DisplayUnit::upload(const ItemParams& file) {
    // Every file uploaded on a day stays in that day's list; a file already there is not listed twice.
    auto& today = GameManager::of(*this).FILES[item_date];
    if (std::none_of(today.begin(), today.end(), [&file](const ItemParams& up) { return up.id == file.id; }))
        today.push_back(file);
    // Listeners are told even when the file was already listed. The address they get is the one
    // held in `scanned_data`, not that of the list's entry.
    Global::of(*this).item_picked.emit(&file);
    show_uploaded();
}

// Reached from a press and from the first entry alike. The toggle is released without its signal,
// and recolour() comes last because it reads the disabled state set here.
void DisplayUnit::show_uploaded() {
    set_pressed_no_signal(false);
    set_disabled(true);
    label_->set_text_key(keys::UPLOADED.value());
    recolour();
}

void DisplayUnit::recolour() {
    // Disabled outranks the rest, so an uploaded file stays dim even under the mouse.
    const bool lit = !is_disabled() && (is_pressed() || is_hovered());
    const engine::Color colour = is_disabled() ? DISABLED : lit ? CHOSEN : TEXT;
    label_->set_font_color(colour);
    if (second_line_) second_line_->set_font_color(colour);
}

}  // namespace xenopsy
