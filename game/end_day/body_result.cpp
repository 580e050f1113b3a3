/*
 * Lays out one row from a body's pay, with the places derived from the row's width and height. The
 * constructor builds it all once, from the photo on the left to the income on the right, so a
 * changed result needs a new row. Grades show as colours and marks, and their explanations go into
 * tooltips; the income's tooltip comes from str_breakdown(). Without resources the picture
 * elements are still made, only without textures.
 */
#include "game/end_day/body_result.h"

#include "engine/core/utf8.h"
#include "engine/render/resources.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/texture_rect.h"
#include "game/end_day/press_tooltip.h"

namespace xenopsy {

namespace {

// A negative amount brings its own sign: -50 gives "-50$".
std::string money(Money amount) { return std::to_string(amount) + "$"; }

}  // namespace

BodyResult::BodyResult(const BodyPay& pay, const BodyResultStyle& style, Tr tr, engine::Resources* resources)
    : engine::Control("BodyResult" + std::to_string(pay.position)),
      resources_(resources),
      size_(style.size),
      font_size_(style.font_size) {
    set_size(style.size);
    auto* panel = make_child<engine::ColorRect>("Panel", style.panel);
    panel->set_size(style.size);
    panel->set_mouse_filter(engine::MouseFilter::Ignore);
    const float h = style.size.y;
    // In the default row of 1200 by 96 a mark is 38.4 wide. The name starts at x = 96 + 16 = 112
    // and is 456 wide, so the marks start at 568.
    const float mark = h * 0.4f;
    picture("Photo", pay.photo, {{0, 0}, {h, h}});

    // Name line: graded only when the level gave no identity in advance.
    name_ = make_child<PressTooltip>("Name", pay.b_name);
    name_->set_rect({{h + 16, 0}, {style.size.x * 0.38f, h / 2}});
    name_->set_font_size(font_size_);
    name_->set_font_color(RIGHT);
    // An ungraded name keeps the colour set above and gets neither a mark nor a tooltip.
    if (pay.show_ident) {
        name_->set_font_color(pay.identity ? RIGHT : WRONG);
        name_->set_tooltip_text(tr(pay.identity ? "IDENTITY_CORRECT" : "IDENTITY_INCORRECT"));
        auto* m = picture("IdentityMark", pay.identity ? style.check_icon : style.cross_icon,
                          {{h + 16 + style.size.x * 0.38f, h * 0.05f}, {mark, mark}});
        m->set_self_modulate(pay.identity ? RIGHT : WRONG);
    }

    // Cause line: right, indirect, or wrong with the reason why.
    cause_ = make_child<PressTooltip>("Cause", pay.b_cause);
    cause_->set_rect({{h + 16, h / 2}, {style.size.x * 0.38f, h / 2}});
    cause_->set_font_size(font_size_ * 4 / 5);
    const engine::Color cause_colour = pay.cause == 1 ? RIGHT : pay.cause == 0 ? INDIRECT : WRONG;
    cause_->set_font_color(cause_colour);
    cause_->set_tooltip_text(pay.cause == 1   ? tr("CAUSE_CORRECT")
                             : pay.cause == 0 ? tr("INDIRECT_CAUSE")
                                              : pay.cause_reason);
    // The cross is for -1 only: an indirect cause shares the check icon with a right one and is
    // told apart by its tint.
    auto* cause_mark = picture("CauseMark", pay.cause == -1 ? style.cross_icon : style.check_icon,
                               {{h + 16 + style.size.x * 0.38f, h * 0.55f}, {mark, mark}});
    cause_mark->set_self_modulate(cause_colour);
    if (pay.cause == -1) {
        auto* why = make_child<PressTooltip>("Why", "?");
        why->set_rect({{h + 24 + style.size.x * 0.38f + mark, h / 2}, {mark, h / 2}});
        why->set_font_size(font_size_);
        why->set_font_color(WRONG);
        why->set_tooltip_text(pay.cause_reason);
    }

    // The memo icons of the duties in force.
    float x = style.size.x * 0.62f;
    // x moves on only past an icon that is shown, so the duties in force close up without gaps. In
    // the default row the places are 744, 820.8 and 897.6, and the income starts at 1032.
    if (style.day >= style.cleaning_memo_day) {
        add_memo("Cleaning", style.cleaning_icon, pay.cleaning,
                 tr(pay.cleaning ? "CLEANING_CORRECT" : "CLEANING_INCORRECT"), x);
        x += h * 0.8f;
    }
    if (style.day >= style.util_memo_day) {
        add_memo("Disposal", style.disposal_icon, pay.disposal,
                 tr(pay.disposal ? "DISPOSAL_CORRECT" : "DISPOSAL_INCORRECT"), x);
        x += h * 0.8f;
    }
    // The destination is a count of faults rather than a flag, so 0 is the right result.
    if (style.day >= style.item_memo_day)
        add_memo("Destination", style.destination_icon, pay.destination == 0,
                 tr(pay.destination == 0 ? "DESTINATION_CORRECT" : "DESTINATION_INCORRECT"), x);

    income_ = make_child<PressTooltip>("Income", money(pay.b_income));
    income_->set_rect({{style.size.x * 0.86f, 0}, {style.size.x * 0.14f, h}});
    income_->set_font_size(font_size_);
    // An income of exactly 0 takes the wrong colour too.
    income_->set_font_color(pay.b_income > 0 ? RIGHT : WRONG);
    income_->set_horizontal_alignment(engine::HAlign::Right);
    income_->set_tooltip_text(str_breakdown(pay, style, tr));
}

// An empty path or missing resources leaves the element without a texture. The element is returned
// all the same, so callers can tint it without a test.
engine::TextureRect* BodyResult::picture(const std::string& name, const std::string& path, engine::Rect2 rect) {
    auto* shown = make_child<engine::TextureRect>(name);
    shown->set_rect(rect);
    shown->set_expand(true);
    shown->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    if (resources_ && !path.empty()) shown->set_texture(resources_->load_texture(path));
    return shown;
}

// Stacks the icon and a cross inside one tooltip element. Both pictures ignore the mouse, so that
// hovering and pressing reach the memo that holds the text.
void BodyResult::add_memo(const std::string& duty, const std::string& icon, bool right, const std::string& tooltip,
                          float x) {
    // Relies on the constructor having set the row's size before it adds the first memo.
    const float h = get_size().y;
    auto* memo = make_child<PressTooltip>(duty);
    memo->set_rect({{x, h * 0.15f}, {h * 0.7f, h * 0.7f}});
    memo->set_tooltip_text(tooltip);
    auto* picture_of = memo->make_child<engine::TextureRect>("Icon");
    picture_of->set_rect({{0, 0}, {h * 0.7f, h * 0.7f}});
    picture_of->set_expand(true);
    picture_of->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    picture_of->set_mouse_filter(engine::MouseFilter::Ignore);
    if (resources_) picture_of->set_texture(resources_->load_texture(icon));
    auto* wrong = memo->make_child<engine::TextureRect>("Wrong");
    wrong->set_rect({{0, 0}, {h * 0.7f, h * 0.7f}});
    wrong->set_expand(true);
    wrong->set_mouse_filter(engine::MouseFilter::Ignore);
    wrong->set_self_modulate(WRONG);
    if (resources_) wrong->set_texture(resources_->load_texture("images/icons/cross.png"));
    // The cross is made for a right duty as well and only hidden; is_memo_wrong() reads the grade
    // back from its visibility.
    wrong->set_visible(!right);
}

PressTooltip* BodyResult::get_memo(const std::string& duty) const { return find_child_as<PressTooltip>(duty, false); }

// False for a right duty and also for one not in force, which has no memo.
bool BodyResult::is_memo_wrong(const std::string& duty) const {
    PressTooltip* memo = get_memo(duty);
    auto* wrong = memo ? memo->find_child_as<engine::TextureRect>("Wrong", false) : nullptr;
    return wrong && wrong->is_visible();
}

// A cause or identity reward of -1 stands for no line, while 0 still prints "+0$". The duties
// follow their memo days, as the icons do, and get no plus sign. In English, a cause of 100 and a
// cleaning of -20 would read "CAUSE: +100$", then "CLEANING: -20$".
std::string BodyResult::str_breakdown(const BodyPay& pay, const BodyResultStyle& style, const Tr& tr) {
    std::string lines;
    const auto line = [&lines](const std::string& text) { lines += (lines.empty() ? "" : "\n") + text; };
    const auto title = [&tr](const char* key) { return engine::utf8_to_upper(tr(key)); };
    if (pay.cause_reward != -1) line(title("CAUSE") + ": +" + money(pay.cause_reward));
    if (pay.id_reward != -1) line(title("IDENTITY") + ": +" + money(pay.id_reward));
    if (style.day >= style.cleaning_memo_day) line(title("CLEANING") + ": " + money(pay.clean_reward));
    if (style.day >= style.util_memo_day) line(title("DISPOSITION") + ": " + money(pay.util_reward));
    if (style.day >= style.item_memo_day) line(title("CONTENTS") + ": " + money(pay.item_reward));
    return lines;
}

}  // namespace xenopsy
