/*
 * Builds the list of harms and diseases and writes the pressed one's record into a shared set of
 * labels. The constructor creates the empty list, the prompt and a hidden holder with the detail
 * labels; the buttons come with the first enter_tree, which reads the catalogue and the current
 * day. A press runs the show_damage_data overload for its kind of record, which calls show_detail
 * to swap the prompt for the details and then sets the five texts.
 */
#include "game/computer/database/damages_section.h"

#include <algorithm>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/rich_text_label.h"
#include "game/computer/database/field_nodes.h"
#include "game/computer/database/hold_tip.h"
#include "game/computer/database/section_buttons.h"
#include "game/records/damage_params.h"
#include "game/records/disease_params.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"

namespace xenopsy {

namespace {

// The parts that tell when a harm kills, shown together.
constexpr const char* CONDITION_PARTS[] = {"ConditionLine", "ConditionCaption", "Condition"};

}  // namespace

DamagesSection::DamagesSection(const DatabaseLayout& layout, engine::Resources*)
    : engine::Control(NODE_NAME), layout_(layout) {
    set_rect(layout_.field("Section").rect);
    set_mouse_filter(engine::MouseFilter::Ignore);
    list_ = add_field_column(this, "DamageList", layout_.field("DamageList"), LIST_SEPARATION);
    no_data_ = add_field_label(this, "DamageNoData", layout_.field("DamageNoData"), layout_.text);
    no_data_->set_text_key(keys::DATABASE_PICK_DAMAGE.value());
    details_ = make_child<engine::Control>("Details");
    // The holder starts at the section's origin and has its size, so layout rectangles given in
    // section coordinates also hold for the nodes inside it.
    details_->set_rect({{0, 0}, get_size()});
    details_->set_mouse_filter(engine::MouseFilter::Ignore);
    details_->hide();
    name_ = add_field_label(details_, "DamageName", layout_.field("DamageName"), layout_.text);
    // The node's name doubles as its key in the layout, so renaming a caption means renaming its
    // field too.
    const auto caption = [this](const char* name, const TextKey& key) {
        add_field_label(details_, name, layout_.field(name), layout_.caption)->set_text_key(key.value());
    };
    caption("VisibleCaption", keys::DATABASE_VISIBLE);
    visible_ = add_field_label(details_, "Visible", layout_.field("Visible"), layout_.text);
    auto* line = details_->make_child<engine::ColorRect>("ConditionLine", layout_.caption);
    line->set_rect(layout_.field("ConditionLine").rect);
    line->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* held = details_->add_child(std::make_unique<HoldTip>("ConditionCaption", keys::DATABASE_TOOLTIP_2));
    place_caption(*held, layout_.field("ConditionCaption"), layout_.caption);
    held->set_text_key(keys::DATABASE_CONDITION.value());
    // Conditions and targets carry markup.
    const auto rich = [this](const char* name) {
        auto* text = details_->make_child<engine::RichTextLabel>(name);
        text->set_rect(layout_.field(name).rect);
        // A size of zero or less in the layout keeps the label's own font size.
        if (layout_.field(name).font_size > 0) text->set_font_size(layout_.field(name).font_size);
        text->set_default_color(layout_.text);
        text->set_auto_translate(false);
        text->set_mouse_filter(engine::MouseFilter::Ignore);
        return text;
    };
    condition_ = rich("Condition");
    caption("TargetCaption", keys::DATABASE_TARGET);
    target_ = rich("Target");
    caption("AffectCaption", keys::DATABASE_AFFECT);
    affect_ = add_field_label(details_, "Affect", layout_.field("Affect"), layout_.text);
    // This has to follow the creation of all three parts, since they are looked up by name among
    // the children of the holder.
    for (const char* part : CONDITION_PARTS) details_->find_child_as<engine::CanvasItem>(part, false)->hide();
}

void DamagesSection::enter_tree() {
    // Entering the tree a second time must not add the buttons again. It also means the list keeps
    // the contents it got for the day of the first entry.
    if (built_) return;
    built_ = true;
    const Data& data = Data::of(*this);
    for (const auto& [key, damage] : data.DAMAGES) {
        engine::Button* button = add_list_button(*list_, damage.str_name(data.tr), layout_.damage_button_size,
                                                 layout_.damage_font_size, GROUP);
        // The handler keeps this address, not a copy, so the records in Data must stay in place
        // for as long as the buttons can be pressed.
        const DamageParams* record = &damage;
        button->pressed.connect(this, [this, button, record] { show_damage_data(*button, *record); });
    }
    // With DISEASES_DAY at 11, day 10 stops here with the harms alone, and day 11 goes on to the
    // heading and the diseases.
    if (GameManager::of(*this).CURRENT_DAY < DISEASES_DAY) return;
    auto* heading = list_->make_child<engine::Label>("DiseasesHeading");
    heading->set_text_key(keys::DATABASE_DISEASES.value());
    heading->set_horizontal_alignment(engine::HAlign::Center);
    heading->set_font_color(layout_.caption);
    heading->set_mouse_filter(engine::MouseFilter::Ignore);
    std::vector<const DiseaseParams*> diseases;
    // Pointers are sorted rather than records: the catalogue is const and keeps its own order, and
    // the addresses stay valid for the press handlers after this local vector is gone.
    for (const auto& [key, disease] : data.DISEASES) diseases.push_back(&disease);
    std::sort(diseases.begin(), diseases.end(),
              [](const DiseaseParams* a, const DiseaseParams* b) { return a->str_name() < b->str_name(); });
    for (const DiseaseParams* disease : diseases) {
        engine::Button* button =
            add_list_button(*list_, disease->str_name(), layout_.damage_button_size, layout_.damage_font_size, GROUP);
        button->pressed.connect(this, [this, button, disease] { show_damage_data(*button, *disease); });
    }
}

std::vector<engine::Button*> DamagesSection::get_buttons() const { return buttons_of(*list_); }

// One part answers for all three, because they are hidden and shown only as a group.
bool DamagesSection::is_condition_shown() const {
    return details_->find_child_as<engine::CanvasItem>("Condition", false)->is_visible();
}

void DamagesSection::set_condition_shown() {
    for (const char* part : CONDITION_PARTS) details_->find_child_as<engine::CanvasItem>(part, false)->show();
}

// The first half of both show_damage_data overloads. A false condition_from_today leaves the
// condition parts as they are and does not hide them, so the flag can only ever reveal them.
void DamagesSection::show_detail(engine::Button& button, bool condition_from_today) {
    release_others(*list_, button);
    no_data_->hide();
    details_->show();
    // Once shown, the condition stays for the day.
    if (condition_from_today) set_condition_shown();
}

void DamagesSection::show_damage_data(engine::Button& button, const DamageParams& damage) {
    const Data& data = Data::of(*this);
    // CONDITION_DAY is 1, so on day 0 the condition parts stay hidden, and from day 1 the first
    // press reveals them.
    show_detail(button, GameManager::of(*this).CURRENT_DAY >= CONDITION_DAY);
    name_->set_text(damage.str_name(data.tr));
    visible_->set_text(damage.str_visible(data.tr));
    // The condition is written even while its label is hidden, so the text already fits this harm
    // whenever the parts are revealed.
    condition_->set_text(damage.str_condition(data.tr));
    target_->set_text(damage.str_target());
    affect_->set_text(damage.str_affect());
}

// Diseases go into the same labels as harms, so every one of the five must be set here, or a text
// of the record shown before would remain. The day tested is the one from which their buttons are
// listed, so a disease picked from the list comes with its condition.
void DamagesSection::show_damage_data(engine::Button& button, const DiseaseParams& disease) {
    const Data& data = Data::of(*this);
    show_detail(button, GameManager::of(*this).CURRENT_DAY >= DISEASES_DAY);
    name_->set_text(disease.str_name());
    visible_->set_text(disease.str_visible(data.tr));
    condition_->set_text(disease.str_condition(data.tr));
    target_->set_text(disease.str_target());
    affect_->set_text(disease.str_affect());
}

}  // namespace xenopsy
