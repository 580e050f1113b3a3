/*
 * Lists the catalogue's skins as toggle buttons and describes the pressed one. The constructor
 * creates the empty panels, the first entry into the tree adds the buttons, and each press goes
 * through show_skin, which settles the buttons, swaps the hint for the details and rebuilds the
 * resistance lines.
 */
#include "game/computer/database/skins_section.h"

#include <algorithm>

#include "engine/render/resources.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/database/field_nodes.h"
#include "game/computer/database/hold_tip.h"
#include "game/computer/database/section_buttons.h"
#include "game/records/damage_params.h"
#include "game/singletons/data.h"

namespace xenopsy {

SkinsSection::SkinsSection(const DatabaseLayout& layout, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    set_rect(layout_.field("Section").rect);
    set_mouse_filter(engine::MouseFilter::Ignore);
    list_ = add_field_column(this, "SkinList", layout_.field("SkinList"), LIST_SEPARATION);
    no_data_ = add_field_label(this, "SkinNoData", layout_.field("SkinNoData"), layout_.text);
    no_data_->set_text_key(keys::DATABASE_PICK_SKIN.value());
    details_ = make_child<engine::Control>("Details");
    // The panel covers the whole section, so fields inside it use section coordinates.
    details_->set_rect({{0, 0}, get_size()});
    details_->set_mouse_filter(engine::MouseFilter::Ignore);
    details_->hide();
    name_ = add_field_label(details_, "SkinName", layout_.field("SkinName"), layout_.text);
    picture_ = add_field_picture(details_, "SkinPicture", layout_.field("SkinPicture"));
    desc_ = add_field_label(details_, "SkinDesc", layout_.field("SkinDesc"), layout_.text);
    // Overrides the centring add_field_label applies, so a description starts at the top of its
    // field.
    desc_->set_vertical_alignment(engine::VAlign::Top);
    auto* caption = details_->add_child(std::make_unique<HoldTip>("ResistCaption", keys::DATABASE_TOOLTIP_4));
    place_caption(*caption, layout_.field("ResistCaption"), layout_.caption);
    caption->set_text_key(keys::DATABASE_RESIST.value());
    resist_ = details_->make_child<engine::VBoxContainer>("Resist");
    resist_->set_rect(layout_.field("Resist").rect);
    resist_->set_mouse_filter(engine::MouseFilter::Ignore);
}

void SkinsSection::enter_tree() {
    // A second entry must not add the buttons again.
    if (built_) return;
    built_ = true;
    // By member name, whatever order the catalogue keeps.
    std::vector<const SkinParams*> skins;
    // Pointers into the catalogue are kept here and in the handlers below, so its entries must
    // outlive the section's buttons.
    for (const auto& [key, skin] : Data::of(*this).SKINS) skins.push_back(&skin);
    std::sort(skins.begin(), skins.end(),
              [](const SkinParams* a, const SkinParams* b) { return a->str_name() < b->str_name(); });
    for (const SkinParams* skin : skins) {
        engine::Button* button =
            add_list_button(*list_, skin->str_name(), layout_.skin_button_size, layout_.skin_font_size, GROUP);
        button->pressed.connect(this, [this, button, skin] { show_skin(*button, *skin); });
    }
}

std::vector<engine::Button*> SkinsSection::get_buttons() const { return buttons_of(*list_); }

void SkinsSection::show_skin(engine::Button& button, const SkinParams& skin) {
    // Keeps the list in agreement with the details even when show_skin is called directly and not
    // by a press.
    release_others(*list_, button);
    const Data& data = Data::of(*this);
    no_data_->hide();
    details_->show();
    name_->set_text(skin.str_name());
    // With no resources or no path the picture is cleared, so the previous skin's surface does not
    // linger.
    picture_->set_texture(resources_ && !skin.shader.empty() ? resources_->load_texture(skin.shader) : nullptr);
    desc_->set_text(data.tr(skin.desc));
    for (const auto& line : resist_->get_children()) line->queue_free();
    std::vector<std::string> lines;
    for (DamageTypes::TYPES harm : skin.resist) lines.push_back(damage_display_name(harm, data.tr));
    // A skin that resists nothing gets a single dash instead of a blank field.
    if (lines.empty()) lines.push_back("-");
    for (const std::string& text : lines) {
        auto* line = resist_->make_child<engine::Label>("Line", text);
        line->set_horizontal_alignment(engine::HAlign::Center);
        line->set_font_color(layout_.text);
        if (layout_.field("Resist").font_size > 0) line->set_font_size(layout_.field("Resist").font_size);
        line->set_mouse_filter(engine::MouseFilter::Ignore);
    }
}

}  // namespace xenopsy
