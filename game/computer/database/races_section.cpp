/*
 * Runs the species page of the database. The constructor lays out the nodes, the first entry into
 * the tree fills the menus and the list, and from then on a menu change rebuilds the rows from
 * `filter`, while a row press fills the description. Verification links live in GameManager's
 * VERIFIED_ALIENS, which the list, the description and the check box all read, so a press on the
 * box changes that map first and then updates the affected rows and the picture by hand.
 */
#include "game/computer/database/races_section.h"

#include "engine/render/resources.h"
#include "engine/ui/box_container.h"
#include "engine/ui/check_box.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/option_button.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/case_files/new_case_card.h"
#include "game/computer/database/datapad_race_label.h"
#include "game/computer/database/field_nodes.h"
#include "game/computer/database/hold_tip.h"
#include "game/computer/database/section_buttons.h"
#include "game/computer/database/verified_aliens.h"
#include "game/computer/diagnostic/no_damage_unit.h"
#include "game/records/level_params.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/tool_level.h"

namespace xenopsy {

namespace {

constexpr int ROW_SEPARATION = 6;
constexpr int CHIP_SEPARATION = 10;

// Null resources or an empty path give a null texture, so the section can be built without any
// artwork.
std::shared_ptr<engine::Texture> load(engine::Resources* resources, const std::string& path) {
    return resources && !path.empty() ? resources->load_texture(path) : nullptr;
}

}  // namespace

RacesSection::RacesSection(const DatabaseLayout& layout, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    // The size must be set before build_description, which copies get_size() into the details
    // panel.
    set_rect(layout_.field("Section").rect);
    set_mouse_filter(engine::MouseFilter::Ignore);
    mark_ = load(resources_, MARK_ICON);
    build_filters();
    list_ = add_field_column(this, "RaceList", layout_.field("RaceList"), ROW_SEPARATION);
    list_no_data_ = add_field_label(this, "RaceNoData", layout_.field("RaceNoData"), layout_.text);
    list_no_data_->set_text_key(keys::DATABASE_NO_RACES.value());
    list_no_data_->hide();
    build_description();
}

void RacesSection::build_filters() {
    const auto add_menu = [this](const char* name) {
        // One string serves as both node name and layout key, so the two have to match.
        auto* menu = make_child<engine::OptionButton>(name);
        menu->set_rect(layout_.field(name).rect);
        menu->set_expand_icon(true);
        return menu;
    };
    color_filter_ = add_menu("ColorFilter");
    height_filter_ = add_menu("HeightFilter");
    weight_filter_ = add_menu("WeightFilter");
    // The handlers pass the filter's own field by reference, so one method can serve all three
    // menus.
    color_filter_->item_selected.connect(this, [this](int item) { _on_filter_selected(filter.color, item); });
    height_filter_->item_selected.connect(this, [this](int item) { _on_filter_selected(filter.height, item); });
    weight_filter_->item_selected.connect(this, [this](int item) { _on_filter_selected(filter.weight, item); });
    auto* reset = make_child<engine::Button>("Reset");
    reset->set_rect(layout_.field("Reset").rect);
    reset->set_text_key(keys::DATABASE_RESET.value());
    if (layout_.field("Reset").font_size > 0) reset->set_font_size(layout_.field("Reset").font_size);
    reset->pressed.connect(this, [this] { reset_filter(); });
}

engine::Label* RacesSection::add_caption(const char* name, const TextKey& key) {
    // The caption goes under details_, which build_description therefore creates before it calls
    // this.
    auto* caption = details_->add_child(std::make_unique<HoldTip>(name, key));
    place_caption(*caption, layout_.field(name), layout_.caption);
    return caption;
}

void RacesSection::build_description() {
    desc_no_data_ = add_field_label(this, "DescNoData", layout_.field("DescNoData"), layout_.text);
    desc_no_data_->set_text_key(keys::DATABASE_PICK_RACE.value());
    details_ = make_child<engine::Control>("Details");
    // Starting at the section's corner with its full size, the panel keeps its children's layout
    // coordinates the same as the section's.
    details_->set_rect({{0, 0}, get_size()});
    details_->set_mouse_filter(engine::MouseFilter::Ignore);
    details_->hide();
    name_ = add_field_label(details_, "Name", layout_.field("Name"), layout_.text);
    picture_ = add_field_picture(details_, "Picture", layout_.field("Picture"));
    no_image_ = add_field_label(details_, "NoImage", layout_.field("NoImage"), layout_.caption);
    no_image_->set_text_key(keys::DATABASE_NO_IMAGE.value());
    // Only the verified, vital-limb and lifespan captions explain themselves when held.
    const auto plain_caption = [this](const char* name, const TextKey& key) {
        auto* caption = add_field_label(details_, name, layout_.field(name), layout_.caption);
        caption->set_text_key(key.value());
    };
    plain_caption("ColorCaption", keys::DATABASE_COLOR);
    plain_caption("HeightCaption", keys::DATABASE_HEIGHT);
    plain_caption("LimbsCaption", keys::DATABASE_LIMBS);
    plain_caption("SkinCaption", keys::DATABASE_SKIN);
    add_caption("VitalCaption", keys::TIP_BODY_PARTS)->set_text_key(keys::DATABASE_VITAL.value());
    add_caption("LifespanCaption", keys::DATABASE_TOOLTIP_8)->set_text_key(keys::DATABASE_LIFESPAN.value());
    add_caption("VerifiedCaption", keys::DATABASE_TOOLTIP_1)->set_text_key(keys::DATABASE_VERIFIED.value());
    color_icon_ = add_field_picture(details_, "ColorIcon", layout_.field("ColorIcon"));
    height_icon_ = add_field_picture(details_, "HeightIcon", layout_.field("HeightIcon"));
    limbs_ = add_field_label(details_, "Limbs", layout_.field("Limbs"), layout_.text);
    skin_ = add_field_label(details_, "Skin", layout_.field("Skin"), layout_.text);
    vital_ = details_->make_child<engine::HFlowContainer>("Vital");
    vital_->set_rect(layout_.field("Vital").rect);
    vital_->set_separation(CHIP_SEPARATION, CHIP_SEPARATION);
    vital_->set_mouse_filter(engine::MouseFilter::Ignore);
    lifespan_ = add_field_label(details_, "Lifespan", layout_.field("Lifespan"), layout_.text);
    verified_ = details_->make_child<engine::CheckBox>("Verified");
    verified_->set_rect(layout_.field("Verified").rect);
    verified_->set_toggle_mode(true);
    verified_->set_disabled(true);
    verified_->pressed.connect(this, [this] { _on_verified_pressed(); });
}

// Built once the tree gives the catalogue and the day.
void RacesSection::enter_tree() {
    // Re-entering the tree would otherwise add every menu item a second time.
    if (built_) return;
    built_ = true;
    const Data& data = Data::of(*this);
    for (AlienParams::COLOR color : engine::enum_members<AlienParams::COLOR>())
        color_filter_->add_icon_item(load(resources_, data.get_color_ico(color)), "", int(color));
    for (AlienParams::HEIGHT height : engine::enum_members<AlienParams::HEIGHT>())
        height_filter_->add_icon_item(load(resources_, data.get_length_ico(height)), "", int(height));
    weight_filter_->add_icon_item(load(resources_, FILTER_PARTS_ICON), "", 0);
    // Ids match positions here: the icon is 0 and the numbers run 1 to 7, so item 3 means three
    // limbs whichever of the two the menu reports.
    for (int limbs = 1; limbs <= MAX_LIMBS; ++limbs) weight_filter_->add_item(std::to_string(limbs), limbs);
    weight_filter_->set_list_font_size(LIMBS_LIST_FONT);
    for (engine::OptionButton* menu : {color_filter_, height_filter_, weight_filter_}) menu->select(0);

    // What the description tells grows with the days.
    const int day = GameManager::of(*this).CURRENT_DAY;
    // The names must be those given in build_description, because each lookup has to find its
    // node. On day 2 these four stay hidden, on day 3 they appear; the day is read once, on the
    // first entry.
    for (const char* name : {"SkinCaption", "Skin", "VitalCaption", "Vital"})
        details_->find_child_as<engine::CanvasItem>(name, false)->set_visible(day >= SKIN_DAY);
    for (const char* name : {"LifespanCaption", "Lifespan"})
        details_->find_child_as<engine::CanvasItem>(name, false)->set_visible(day >= LIFESPAN_DAY);
    update_race_array();
}

// --- the list

void RacesSection::_on_filter_selected(int& value, int item) {
    // Item 0 heads each menu and switches its filter off; the others carry their value as id.
    value = item == 0 ? -1 : item;
    update_race_array();
}

void RacesSection::reset_filter() {
    for (auto [menu, value] : {std::pair{color_filter_, &filter.color}, std::pair{height_filter_, &filter.height},
                               std::pair{weight_filter_, &filter.weight}}) {
        // The first two rebuilds still apply the filters not yet cleared; after the third, all are
        // off.
        menu->select(0);
        *value = -1;
        update_race_array();
    }
}

std::optional<AlienParams::RACES> RacesSection::body_race() const {
    // No body counts as present before the level number reaches 0, or while the tool level, its
    // body or its level record is absent.
    if (GameManager::of(*this).CURRENT_LEVEL <= -1) return std::nullopt;
    const ToolLevel* level = ToolLevel::of(this);
    if (!level || !level->get_body() || !level->get_level() || !level->get_level()->body) return std::nullopt;
    return level->get_level()->body->alien;
}

void RacesSection::update_race_array() {
    const Data& data = Data::of(*this);
    const VerifiedAliens& verified = GameManager::of(*this).VERIFIED_ALIENS;
    const auto race = body_race();
    // The qualifier is needed because this method hides the free function of the same name.
    const std::vector<const AlienParams*> races = xenopsy::update_race_array(data.ALIENS, filter, verified, race);

    // A rebuilt list starts with nothing described.
    desc_no_data_->show();
    details_->hide();
    // Clearing this makes a press on the check box do nothing until another row is picked.
    shown_race_ = nullptr;
    // queue_free leaves the old rows among the children for a while, next to the new ones, which
    // is why get_rows skips those queued.
    for (const auto& row : list_->get_children()) row->queue_free();
    list_no_data_->set_visible(races.empty());
    for (const AlienParams* species : races) {
        auto* row = list_->add_child(
            std::make_unique<DatapadRaceLabel>(*species, layout_.row_size, layout_.row_font_size, mark_));
        const auto found = verified.find(int(species->race));
        row->set_verified(found != verified.end());
        // A row is current only if the species it was verified for is the one on the table:
        // species 4 verified for 7 is current with a body of 7, not with 9. Without a body or a
        // link the row keeps its initial state.
        if (found != verified.end() && race) row->set_current(found->second == int(*race));
        row->showed_race_desc.connect(this, [this, row](const AlienParams* shown, bool is_verified) {
            _on_row_pressed(row, shown, is_verified);
        });
    }
}

std::vector<DatapadRaceLabel*> RacesSection::get_rows() const {
    std::vector<DatapadRaceLabel*> rows;
    for (const auto& child : list_->get_children())
        if (auto* row = dynamic_cast<DatapadRaceLabel*>(child.get()); row && !row->is_queued_for_deletion())
            rows.push_back(row);
    return rows;
}

DatapadRaceLabel* RacesSection::first_row_of(AlienParams::RACES race) const {
    // Rows exist just for species that pass the filters, so callers must expect null.
    for (DatapadRaceLabel* row : get_rows())
        if (row->race_data->race == race) return row;
    return nullptr;
}

void RacesSection::_on_row_pressed(DatapadRaceLabel* row, const AlienParams* race, bool verified) {
    // Old selections are released before the new one is set, so pressing the selected row again
    // leaves it selected.
    for (DatapadRaceLabel* other : get_rows())
        if (other->selected) other->set_selected(false);
    row->set_selected(true);
    show_race_desc(race, verified);
}

// --- the description

void RacesSection::show_race_desc(const AlienParams* race, bool verified) {
    const Data& data = Data::of(*this);
    desc_no_data_->hide();
    details_->show();
    shown_race_ = race;
    name_->set_text(race->str_name());
    color_icon_->set_texture(load(resources_, data.get_color_ico(race->color)));
    height_icon_->set_texture(load(resources_, data.get_length_ico(race->height)));
    limbs_->set_text(std::to_string(race->get_limb_amount()));
    skin_->set_text(std::string(engine::enum_name(race->skin)));
    // A lifespan of 20 and 80 gives 20-80, followed by the translated unit.
    lifespan_->set_text(std::to_string(race->lifespan.first) + "-" + std::to_string(race->lifespan.second) + " " +
                        data.tr(NewCaseCard::Y_O.value()));
    for (const auto& chip : vital_->get_children()) chip->queue_free();
    for (LimbParams::LIMBS limb : race->get_vital_limbs(data.ORGANS))
        vital_->add_child(std::make_unique<NoDamageUnit>(limb, data, layout_.chip_size, resources_));
    const VerifiedAliens& verified_aliens = GameManager::of(*this).VERIFIED_ALIENS;
    const auto found = verified_aliens.find(int(race->race));
    // The photo is that of the species the link points to, not of the database entry shown. It
    // needs both the caller's flag and a link in the map.
    if (verified && found != verified_aliens.end())
        show_photo_of(found->second);
    else
        show_no_image();
    // Set silently, since this only mirrors the link and must not look like a press by the player.
    verified_->set_pressed_no_signal(verified);
}

void RacesSection::show_photo_of(int true_race) {
    const Data& data = Data::of(*this);
    const auto found = data.ALIENS.find(AlienParams::RACES(true_race));
    // A species missing from the catalogue gives an empty picture rather than the no-image label.
    picture_->set_texture(found == data.ALIENS.end() ? nullptr : load(resources_, found->second.photo));
    picture_->show();
    no_image_->hide();
    verified_->set_tooltip_text(data.tr(keys::DATABASE_TOOLTIP_7.value()));
}

void RacesSection::show_no_image() {
    picture_->hide();
    no_image_->show();
    verified_->set_tooltip_text(Data::of(*this).tr(keys::DATABASE_TOOLTIP_6.value()));
}

// --- verifying

void RacesSection::enable_verify() { verified_->set_disabled(false); }

// Works as a toggle on the link, not on the box: a species already linked is unlinked, any other
// is linked to the body on the table. Each path past the first check ends by setting the box
// itself, because the press has already flipped it.
void RacesSection::_on_verified_pressed() {
    if (!shown_race_) return;
    const AlienParams::RACES race = shown_race_->race;
    VerifiedAliens& verified = GameManager::of(*this).VERIFIED_ALIENS;
    if (unverify_alien(verified, race)) {
        show_no_image();
        if (DatapadRaceLabel* row = first_row_of(race)) row->set_verified(false);
        verified_->set_pressed_no_signal(false);
        return;
    }
    const auto body = body_race();
    // With no body on the table there is nothing to verify the species for.
    if (!body) {
        verified_->set_pressed_no_signal(false);
        return;
    }
    // If a species comes back, its row loses the mark before this one gains it, so the marks still
    // end right should both be the same species.
    if (const auto taken = verify_alien(verified, race, body))
        if (DatapadRaceLabel* row = first_row_of(*taken)) row->set_verified(false);
    show_photo_of(int(*body));
    // The rows are marked in place, without a rebuild, so a species just verified moves to the top
    // only when the list is next rebuilt.
    if (DatapadRaceLabel* row = first_row_of(race)) row->set_verified(true);
    verified_->set_pressed_no_signal(true);
}

}  // namespace xenopsy
