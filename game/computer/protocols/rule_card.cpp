/*
 * Turns a workplace rule into a drawn card in two stages. First condition_rows and action_rows
 * reduce the rule to plain kind and value rows, skipping fields at their unset value. Then the
 * constructor sizes the card by the longer list and builds its frame, header and two columns of
 * labels. The day line is the exception: its text waits for enter_tree, which fetches the
 * translated words from Data.
 */
#include "game/computer/protocols/rule_card.h"

#include <algorithm>
#include <string>

#include "engine/ui/auto_size_label.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/style_box.h"
#include "game/records/catalogue_enum.h"
#include "game/singletons/data.h"

namespace xenopsy {

namespace {

using CONDITIONS = RuleConditionParams::CONDITIONS;
using Action = RuleActionParams;

constexpr float HEADER_HEIGHT = 36;
constexpr float TITLE_HEIGHT = 34;
constexpr float CORNER = 10;
constexpr int VALUE_OUTLINE = 1;

// `translated` keeps its default of true, so both strings end up as text keys on the card.
RuleRow row(CONDITIONS kind, std::string_view value) { return {std::string(enum_name(kind)), std::string(value)}; }

// Two destinations are shown under keys other than their enum names: INVESTIGATION gives INSTITUTE
// and DISPOSITION gives INCINERATION. The rest keep theirs.
std::string destination_text(Action::DESTINATION_TYPES demand) {
    switch (demand) {
        case Action::DESTINATION_TYPES::INVESTIGATION:
            return "INSTITUTE";
        case Action::DESTINATION_TYPES::DISPOSITION:
            return "INCINERATION";
        default:
            return std::string(enum_name(demand));
    }
}

// Sets the look the card's labels share and returns the label for chaining. Exceptions, such as
// the day line's left alignment, must be set after this call.
engine::Label* style(engine::Label* label, engine::Rect2 rect, int font_size, engine::Color color) {
    label->set_rect(rect);
    label->set_font_size(font_size);
    label->set_font_color(color);
    label->set_uppercase(true);
    label->set_horizontal_alignment(engine::HAlign::Center);
    label->set_vertical_alignment(engine::VAlign::Center);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    return label;
}

}  // namespace

std::vector<RuleRow> condition_rows(const RuleParams& rule) {
    const RuleConditionParams& c = rule.condition;
    std::vector<RuleRow> out;
    if (c.occupation != CaseParams::OCCUPATIONS::NONE)
        out.push_back(row(CONDITIONS::OCCUPATION, enum_name(c.occupation)));
    if (!c.body_name.empty()) out.push_back({std::string(enum_name(CONDITIONS::NAME)), c.body_name, false});
    if (c.feature != FeatureParams::TYPES::NONE) out.push_back(row(CONDITIONS::FEATURE, enum_name(c.feature)));
    if (c.race != AlienParams::RACES::NONE) out.push_back(row(CONDITIONS::RACE, enum_name(c.race)));
    if (c.color != AlienParams::COLOR::NONE) out.push_back(row(CONDITIONS::COLOR, enum_name(c.color)));
    if (c.damage != DamageTypes::TYPES::NONE) out.push_back(row(CONDITIONS::DAMAGE, enum_name(c.damage)));
    if (c.disease != DiseaseTypes::TYPES::NONE) out.push_back(row(CONDITIONS::DISEASE, enum_name(c.disease)));
    // LESS_DAY counts as unset here, so a rule holding it shows no time row.
    if (c.damage_time != Damaged::TIME::LESS_DAY) out.push_back(row(CONDITIONS::DAMAGE_TIME, enum_name(c.damage_time)));
    if (c.organ_type != OrganParams::TYPES::NONE) out.push_back(row(CONDITIONS::ORGAN_TYPE, enum_name(c.organ_type)));
    if (c.organ_condition != OrganParams::CONDITIONS::NONE)
        out.push_back(row(CONDITIONS::ORGAN_CONDITION, enum_name(c.organ_condition)));
    if (c.item_type != ItemParams::TYPES::NONE) out.push_back(row(CONDITIONS::ITEM_TYPE, enum_name(c.item_type)));
    if (c.item) out.push_back(row(CONDITIONS::ITEM, c.item->name));
    return out;
}

std::vector<RuleRow> action_rows(const RuleParams& rule) {
    const RuleActionParams& a = rule.action;
    std::vector<RuleRow> out;
    if (a.cleaning != Action::CLEANING_TYPES::NONE) out.push_back({"CLEANING", std::string(enum_name(a.cleaning))});
    // The disposal is headed DISPOSITION and the destination CONTENTS, so these kinds cannot be
    // derived from the field names.
    if (a.disposal != Action::DISPOSAL_TYPES::NONE) out.push_back({"DISPOSITION", std::string(enum_name(a.disposal))});
    if (a.destination != Action::DESTINATION_TYPES::NONE) out.push_back({"CONTENTS", destination_text(a.destination)});
    return out;
}

// `rule` must not be null, since the body dereferences it. The layout is copied, so the card does
// not depend on the caller's staying alive.
RuleCard::RuleCard(std::shared_ptr<const RuleParams> rule, int since, int today, const RuleCardLayout& layout)
    : engine::Control(NODE_NAME), data(std::move(rule)), since_day_(since), today_(today), layout_(layout) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    // Read through `data`, because `rule` is empty after the move in the initialiser list.
    const std::vector<RuleRow> conditions = condition_rows(*data);
    const std::vector<RuleRow> actions = action_rows(*data);
    // The columns stand side by side, so the longer one sets the height, and the 1 keeps room for
    // a row when the rule has none. With the default layout, two conditions and one action give 28
    // + 36 + 34 + 2 * 80 = 258.
    const size_t rows = std::max<size_t>({conditions.size(), actions.size(), 1});
    const float height = layout_.margin * 2 + HEADER_HEIGHT + TITLE_HEIGHT + float(rows) * layout_.row_height;
    set_custom_minimum_size({layout_.width, height});
    set_size({layout_.width, height});

    auto* frame = make_child<engine::Panel>("Frame");
    engine::StyleBox box;
    box.bg_color = layout_.background;
    box.border = engine::Sides::all(2);
    box.border_color = layout_.border;
    box.corner_radius = CORNER;
    frame->set_style(box);
    frame->set_rect({{0, 0}, {layout_.width, height}});
    frame->set_mouse_filter(engine::MouseFilter::Ignore);

    const float inner = layout_.width - layout_.margin * 2;
    auto* since_label =
        style(make_child<engine::Label>("Since"), {{layout_.margin, layout_.margin}, {inner * 0.7f, HEADER_HEIGHT}},
              layout_.header_font_size, layout_.border);
    since_label->set_horizontal_alignment(engine::HAlign::Left);
    since_label->set_uppercase(false);
    // enter_tree puts this text together already translated, so it must not be looked up as a key.
    since_label->set_auto_translate(false);
    since_ = since_label;
    auto* mark = style(make_child<engine::Label>("New"),
                       {{layout_.margin + inner * 0.7f, layout_.margin}, {inner * 0.3f, HEADER_HEIGHT}},
                       layout_.header_font_size, layout_.new_mark);
    mark->set_horizontal_alignment(engine::HAlign::Right);
    mark->set_text_key(keys::RULE_NEW.value());
    // Decided once, for the day the card was built with; a later day needs a new card.
    mark->set_visible(is_new());

    add_column(layout_.margin, "Condition", keys::RULE_CONDITION, conditions);
    add_column(layout_.width / 2, "Action", keys::RULE_ACTION, actions);
}

void RuleCard::enter_tree() {
    // Counted from one, as the computer's day label counts.
    since_->set_text(Data::of(*this).tr(keys::RULE_SINCE_DAY.value()) + " " + std::to_string(since_day_ + 1));
}

// Each half is narrowed by one margin. At the default width of 560 the conditions span 14 to 280
// and the actions 280 to 546, which leaves the right margin free. Both columns start at the same
// height, so rows with the same number line up.
void RuleCard::add_column(float x, const std::string& side, const TextKey& title, const std::vector<RuleRow>& rows) {
    const float width = layout_.width / 2 - layout_.margin;
    float y = layout_.margin + HEADER_HEIGHT;
    style(make_child<engine::Label>(side + "Title"), {{x, y}, {width, TITLE_HEIGHT}}, layout_.header_font_size,
          layout_.new_mark)
        ->set_text_key(title.value());
    y += TITLE_HEIGHT;
    // With a row height of 80 the kind takes 32 and the value the 48 below it; the first row
    // starts at 84 and the second at 164.
    const float kind_height = layout_.row_height * 0.4f;
    int number = 0;
    for (const RuleRow& r : rows) {
        const std::string name = side + std::to_string(++number);
        style(make_child<engine::Label>(name + "Kind"), {{x, y}, {width, kind_height}}, layout_.kind_font_size,
              layout_.border)
            ->set_text_key(r.kind);
        auto* value = make_child<engine::AutoSizeLabel>(name + "Value");
        style(value, {{x, y + kind_height}, {width, layout_.row_height - kind_height}}, layout_.value_font_size,
              engine::WHITE);
        value->set_max_font_size(layout_.value_font_size);
        value->set_outline(VALUE_OUTLINE, engine::BLACK);
        if (r.translated)
            value->set_text_key(r.value);
        else {
            value->set_auto_translate(false);
            value->set_text(r.value);
        }
        y += layout_.row_height;
    }
}

}  // namespace xenopsy
