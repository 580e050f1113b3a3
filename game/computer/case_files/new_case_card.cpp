/*
 * Shows one case record and lets the player choose or drag it. The constructor builds the nodes
 * from the layout, without a case; entering the tree fills them once from resource and the hints
 * of the current day. Nodes are found again by name, so the name tables, the layout's field names
 * and the names used while filling must agree. Filling also sets scanned_data, which selecting and
 * dragging hand on; until then neither passes a case. The Select buttons of all cards share one
 * group, through which choosing one releases the others.
 */
#include "game/computer/case_files/new_case_card.h"

#include <cstdio>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/render/resources.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/input_router.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_overlay.h"
#include "game/computer/case_files/record_drag.h"
#include "game/records/day_params.h"
#include "game/report/blank_space.h"
#include "game/singletons/computer_link.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/tool_level.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

// Each name serves twice, as the node's name and as the key of its place in the layout.
constexpr const char* PICTURES[] = {"Photo", "ColorIcon", "HeightIcon", "FeaturePicture", "OccupationIcon"};
constexpr std::pair<const char*, const TextKey*> CAPTIONS[] = {
    {"SpeciesCaption", &NewCaseCard::CASE_SPECIES},  {"ColorCaption", &NewCaseCard::CASE_COLOR},
    {"HeightCaption", &NewCaseCard::CASE_HEIGHT},    {"SkinCaption", &NewCaseCard::CASE_SKIN},
    {"LimbsCaption", &NewCaseCard::CASE_LIMBS},      {"FeatureCaption", &NewCaseCard::FEATURE},
    {"AgeCaption", &NewCaseCard::CASE_AGE},          {"TimeCaption", &NewCaseCard::CASE_LOST},
    {"OccupationCaption", &NewCaseCard::OCCUPATION}, {"NoPhoto", &NewCaseCard::NO_PHOTO}};
// These labels are built without text; the fill methods write them.
constexpr const char* VALUES[] = {"Name",          "Species", "Color", "Height", "Skin",      "Limbs",
                                  "FeatureNumber", "Feature", "Age",   "Time",   "Occupation"};
// Texts that sit to the right of a picture.
constexpr std::pair<const char*, const char*> TEXTS_BESIDE_PICTURES[] = {
    {"Color", "ColorIcon"}, {"Height", "HeightIcon"}, {"Feature", "FeaturePicture"}};
// The characteristics a characteristics day shows one of.
constexpr const char* CHARACTERISTICS[] = {"Color", "Height", "Skin", "Limbs"};

const DayParams* today(const engine::Node& from) {
    const Data& data = Data::of(from);
    const int day = GameManager::of(from).CURRENT_DAY;
    // The sign is tested before the cast, since a negative day would turn into a huge index. With
    // 5 days, days 0 to 4 give a record, and 5 or -1 give null.
    return day >= 0 && size_t(day) < data.DAYS.size() ? &data.DAYS[size_t(day)] : nullptr;
}

bool has_any_hint(const DayParams& day) {
    return day.case_photo || day.case_race || day.case_chars || day.case_feature || day.case_age || day.case_time ||
           day.case_occupation || day.case_requests;
}

}  // namespace

NewCaseCard::NewCaseCard(const CaseFilesLayout& tab, engine::Resources* resources)
    : engine::Panel("CaseCard"),
      layout_(tab.card),
      preview_image_(tab.preview_image),
      preview_size_(tab.preview_size),
      resources_(resources) {
    set_size(layout_.size);
    engine::StyleBox box;
    box.bg_color = layout_.background;
    box.border = engine::Sides::all(layout_.border_width);
    box.border_color = layout_.border;
    box.corner_radius = layout_.corner_radius;
    set_style(box);

    // The photo sits in a dark frame, its caption in its place while it is missing.
    auto* frame = make_child<engine::Panel>("PhotoFrame");
    engine::StyleBox frame_box;
    frame_box.bg_color = layout_.photo_frame;
    frame_box.corner_radius = layout_.corner_radius / 2;
    frame->set_style(frame_box);
    frame->set_rect(layout_.field("Photo").rect);
    frame->set_mouse_filter(engine::MouseFilter::Ignore);
    // Pictures ignore the pointer at first, so that presses reach the card and can start a drag;
    // the ones with a tooltip are changed to Pass further down.
    for (const char* name : PICTURES) {
        auto* rect = make_child<engine::TextureRect>(name);
        rect->set_expand(true);
        rect->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
        rect->set_rect(layout_.field(name).rect);
        rect->set_mouse_filter(engine::MouseFilter::Ignore);
    }
    picture("OccupationIcon")->set_self_modulate(layout_.occupation_tint);
    // Every text fits its width, in any language: a long one comes down from its size.
    auto add_label = [this](const char* name, engine::Color color) {
        const CardField& field = layout_.field(name);
        auto* text = make_child<engine::AutoSizeLabel>(name);
        // The layout's size is both the starting size and the ceiling, so the fitting can shrink a
        // text but not enlarge it.
        text->set_max_font_size(field.font_size);
        text->set_font_size(field.font_size);
        text->set_font_color(color);
        text->set_horizontal_alignment(field.align);
        text->set_vertical_alignment(engine::VAlign::Center);
        text->set_clip_text(true);
        text->set_rect(field.rect);
        text->set_mouse_filter(engine::MouseFilter::Ignore);
        return text;
    };
    for (const auto& [name, key] : CAPTIONS) add_label(name, layout_.caption)->set_text_key(key->value());
    for (const char* name : VALUES) add_label(name, layout_.text);
    // The feature and the occupation explain themselves on hover.
    label("Feature")->set_mouse_filter(engine::MouseFilter::Pass);
    label("Occupation")->set_mouse_filter(engine::MouseFilter::Pass);
    picture("FeaturePicture")->set_mouse_filter(engine::MouseFilter::Pass);
    picture("OccupationIcon")->set_mouse_filter(engine::MouseFilter::Pass);

    const CardField& select = layout_.field("Select");
    select_ = make_child<engine::Button>("Select");
    select_->set_text_key(SELECT.value());
    select_->set_font_size(select.font_size);
    // Toggle mode makes the button hold its state, which is_selected reads as the card's chosen
    // state.
    select_->set_toggle_mode(true);
    select_->set_rect(select.rect);
    select_->pressed.connect(this, [this] { _on_select_pressed(); });
    // The border hangs on toggled rather than pressed, because choosing one card changes the
    // buttons of others, and those cards must repaint without having been clicked.
    select_->toggled.connect(this, [this](bool) { update_look(); });
}

// Callers use the result without a null check, so the name must be one the constructor has made.
// The same goes for picture().
engine::Label* NewCaseCard::label(const std::string& name) const { return find_child_as<engine::Label>(name, false); }

engine::TextureRect* NewCaseCard::picture(const std::string& name) const {
    return find_child_as<engine::TextureRect>(name, false);
}

void NewCaseCard::set_picture(const std::string& name, const std::string& path) {
    // An empty path or absent resources clears the texture, which fill later takes as a sign that
    // the text beside it may move left.
    picture(name)->set_texture(resources_ && !path.empty() ? resources_->load_texture(path) : nullptr);
}

bool NewCaseCard::is_selected() const { return select_->is_pressed(); }

void NewCaseCard::update_look() {
    // Starts from the current style and changes the border colour alone, keeping the background,
    // width and corners from the constructor.
    engine::StyleBox box = get_style();
    box.border_color = is_selected() ? layout_.selected_border : layout_.border;
    set_style(box);
}

void NewCaseCard::enter_tree() {
    select_->add_to_group(SELECT_GROUP);
    // The flag keeps a second entry into the tree from filling again, which could pick a different
    // readable characteristic. A card without a resource leaves the flag unset, so it can still be
    // filled on a later entry.
    if (filled_ || !resource) return;
    filled_ = true;
    // Filling waits for the tree because the day, the catalogues and the random source are all
    // reached through it.
    fill(today(*this));
}

// --- filling

void NewCaseCard::fill(const DayParams* day) {
    // Set before the early return below, so the card can be chosen and dragged even on a day
    // without hints, when the name is the only value written.
    scanned_data = resource;
    label("Name")->set_text(resource->name);
    if (!day || !has_any_hint(*day)) {
        std::fprintf(stderr, "!!! NO RULES FOR CASES !!!\n");
        return;
    }
    fill_feature(day);
    fill_species(day);
    fill_age_time_occupation(day);
    // A text whose picture is missing starts where the picture would be, so that a row
    // reads from its left edge.
    for (const auto& [text, icon] : TEXTS_BESIDE_PICTURES) {
        const engine::TextureRect* beside = picture(icon);
        // This needs the final state of the icons, so the loop must follow the three fill calls.
        // An icon can be absent in two ways: hidden, or visible without a texture.
        if (beside->is_visible() && beside->get_texture()) continue;
        const engine::Rect2 own = layout_.field(text).rect;
        const float left = layout_.field(icon).rect.position.x;
        // The left edge moves to the icon's and the right edge stays. A text at x 100 with width
        // 200 beside an icon at x 60 becomes x 60, width 100 + 200 - 60 = 240, and still ends at
        // 300.
        label(text)->set_rect({{left, own.position.y}, {own.position.x + own.size.x - left, own.size.y}});
    }
}

void NewCaseCard::fill_feature(const DayParams* day) {
    const Data& data = Data::of(*this);
    engine::Label* feature = label("Feature");
    engine::Label* number = label("FeatureNumber");
    engine::TextureRect* limb_picture = picture("FeaturePicture");
    if (!day->case_feature) {
        set_picture("FeaturePicture", "");
        number->set_text("");
        feature->set_text(HIDDEN_TEXT);
        feature->set_tooltip_text(data.tr(FEATURE));
        return;
    }
    // A feature needs both its kind and its limb; if either is NONE the card treats the case as
    // having no feature.
    if (resource->feature == FeatureParams::TYPES::NONE || resource->feature_limb == LimbParams::LIMBS::NONE) {
        set_picture("FeaturePicture", "");
        number->set_text("");
        feature->set_text(NO_FEATURE_TEXT);
        feature->set_tooltip_text(data.tr(NO_FEATURE));
        return;
    }
    const auto limb = data.LIMBS.find(resource->feature_limb);
    // A limb absent from the catalogue clears the picture, and the feature's text then moves into
    // its place.
    set_picture("FeaturePicture", limb == data.LIMBS.end() ? "" : limb->second);
    const std::string_view key = enum_name(resource->feature_limb);
    // Takes the last character of the limb's enum name, so a name ending in 3 shows as "(3)". The
    // name must not be empty, or substr would throw.
    number->set_text("(" + std::string(key.substr(key.size() - 1)) + ")");
    const auto record = data.FEATURES.find(resource->feature);
    const std::string name =
        data.tr(record == data.FEATURES.end() ? std::string(enum_name(resource->feature)) : record->second.str_name());
    feature->set_text(name);
    const std::string tooltip = name + TOOLTIP_SEPARATOR + data.get_limb(resource->feature_limb);
    feature->set_tooltip_text(tooltip);
    // The picture gets the same tooltip as the text, so hovering over either one explains the
    // feature and names the limb.
    limb_picture->set_tooltip_text(tooltip);
}

void NewCaseCard::fill_species(const DayParams* day) {
    const Data& data = Data::of(*this);
    // Without a species, or with one the catalogue lacks, the method logs and returns; the species
    // rows keep the empty values they were built with.
    if (resource->race == AlienParams::RACES::NONE) {
        std::fprintf(stderr, "CHOOSE RACE FOR THE CASE: %s\n", resource->name.c_str());
        return;
    }
    const auto found = data.ALIENS.find(resource->race);
    if (found == data.ALIENS.end()) {
        std::fprintf(stderr, "CASE %s: NO SPECIES %s IN THE CATALOGUE\n", resource->name.c_str(),
                     std::string(enum_name(resource->race)).c_str());
        return;
    }
    const AlienParams& alien = found->second;
    if (day->case_photo) {
        set_picture("Photo", alien.photo);
        // Only this branch hides the caption; in the others it stays in the frame in place of the
        // photo.
        label("NoPhoto")->hide();
        label("Species")->set_text(HIDDEN_TEXT);
        set_picture("ColorIcon", data.get_color_ico(alien.color));
        // Colour and height are told by their icons alone here, so their words are hidden, while
        // skin and limb count have no icon and are written out.
        label("Color")->hide();
        set_picture("HeightIcon", data.get_length_ico(alien.height));
        label("Height")->hide();
        label("Skin")->set_text(std::string(enum_name(alien.skin)));
        label("Limbs")->set_text(std::to_string(alien.get_limb_amount()));
    } else if (day->case_race) {
        label("Species")->set_text(std::string(enum_name(resource->race)));
        hide_species_details();
    } else if (day->case_chars) {
        label("Species")->set_text(HIDDEN_TEXT);
        label("Color")->set_text(std::string(enum_name(alien.color)));
        set_picture("ColorIcon", data.get_color_ico(alien.color));
        label("Height")->set_text(std::string(enum_name(alien.height)));
        set_picture("HeightIcon", data.get_length_ico(alien.height));
        label("Skin")->set_text(std::string(enum_name(alien.skin)));
        label("Limbs")->set_text(std::to_string(alien.get_limb_amount()));
        // All four characteristics are written first, because the call works by covering up three
        // of them.
        show_characteristics();
    } else {
        label("Species")->set_text(HIDDEN_TEXT);
        hide_species_details();
    }
}

void NewCaseCard::hide_species_details() {
    picture("ColorIcon")->hide();
    picture("HeightIcon")->hide();
    for (const char* name : CHARACTERISTICS) label(name)->set_text(HIDDEN_TEXT);
}

// Exactly one characteristic stays readable: the other three go back to "???".
void NewCaseCard::show_characteristics() {
    std::vector<std::string> hidden(std::begin(CHARACTERISTICS), std::end(CHARACTERISTICS));
    // Removes the one that stays readable, so the rest is the list to hide. If index 2 is drawn,
    // "Skin" survives, and colour, height and limbs are covered together with both icons.
    hidden.erase(hidden.begin() + get_tree()->random().pick_index(hidden));
    for (const std::string& name : hidden) {
        label(name)->set_text(HIDDEN_TEXT);
        if (name == "Color") picture("ColorIcon")->hide();
        if (name == "Height") picture("HeightIcon")->hide();
    }
}

void NewCaseCard::fill_age_time_occupation(const DayParams* day) {
    const Data& data = Data::of(*this);
    // An age of 34 reads as "34", a space and the translated Y_O text.
    label("Age")->set_text(day->case_age ? std::to_string(resource->age) + " " + data.tr(Y_O) : HIDDEN_TEXT);
    // lost_date is cast straight to Damaged::TIME, so it must hold a value of that enum.
    label("Time")->set_text(day->case_time ? data.get_time(Damaged::TIME(resource->lost_date)) : HIDDEN_TEXT);
    engine::Label* occupation = label("Occupation");
    engine::TextureRect* icon = picture("OccupationIcon");
    if (day->case_occupation) {
        occupation->hide();
        const auto found = data.OCCUPATION_ICONS.find(resource->occupation);
        set_picture("OccupationIcon", found == data.OCCUPATION_ICONS.end() ? "" : found->second);
        icon->show();
        icon->set_tooltip_text(data.get_occupation(resource->occupation));
    } else {
        occupation->show();
        occupation->set_text(HIDDEN_TEXT);
        set_picture("OccupationIcon", "");
        icon->hide();
        occupation->set_tooltip_text(data.tr(OCCUPATION));
    }
}

// --- choosing

void NewCaseCard::_on_select_pressed() {
    // The group is searched through the whole tree and includes this card's own button, which is
    // why it is pressed again afterwards. That also keeps a chosen card chosen: a second click
    // toggles the button off, and the next line turns it back on.
    for (engine::Node* node : get_tree()->get_nodes_in_group(SELECT_GROUP))
        if (auto* button = dynamic_cast<engine::Button*>(node)) button->set_pressed(false);
    select_->set_pressed(true);
    if (!scanned_data) return;
    for (engine::Node* node : get_tree()->get_nodes_in_group(BlankSpace::GROUP)) {
        auto* blank = dynamic_cast<BlankSpace*>(node);
        // The first blank of type RACE takes the answer and ends the search. If there is none, the
        // button stays pressed, but no identity is stored and no signal is sent.
        if (!blank || blank->blank_type != BlankSpace::TYPES::RACE) continue;
        blank->set_answer_text(scanned_data->str_name());
        // Stored before the signal goes out, so listeners already find the new identity in the
        // answers. The tab later reads it from there when the body leaves.
        if (ToolLevel* level = ToolLevel::of(this); level && level->get_manager() && level->get_manager()->ANSWERS)
            level->get_manager()->ANSWERS->identity = scanned_data;
        // Listeners receive a bare pointer; ownership stays with the shared pointers, such as this
        // card's scanned_data.
        Global::of(*this).identity_selected.emit(scanned_data.get());
        return;
    }
}

// --- dragging

void NewCaseCard::gui_input(engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    if (event.type == Type::MouseButton && event.button == engine::MouseButton::Left) {
        // Press and release both pass through here, so letting go before the pointer has moved far
        // enough cancels the drag.
        pressing_ = event.pressed;
        press_at_ = event.position;
        event.handled = true;
        return;
    }
    if (event.type != Type::MouseMotion || !pressing_) return;
    // Measured from the point of the press, not from the last motion, so many small moves add up
    // to a drag while a slight tremble during a click does not.
    if ((event.position - press_at_).length() < engine::DragDrop::START_DISTANCE) return;
    // Cleared before the drag starts, so that further motion of the same press does not start
    // another.
    pressing_ = false;
    start_drag();
    event.handled = true;
}

void NewCaseCard::start_drag() {
    if (!scanned_data) return;
    const auto picture = resources_ && !preview_image_.empty() ? resources_->load_texture(preview_image_) : nullptr;
    auto marker = std::make_unique<engine::TextureRect>("CopyMarker", picture);
    marker->set_expand(true);
    marker->set_stretch_mode(engine::StretchMode::Scale);
    // Shifted by half its size to sit centred on the pointer: a 50 by 50 marker starts at (-25,
    // -25).
    marker->set_rect({preview_size_ * -0.5f, preview_size_});
    // std::any hands its content back only for the exact type, so a receiver must ask for
    // std::shared_ptr<const CaseParams>. The shared pointer also keeps the record alive if the
    // card goes away during the drag.
    const std::any data = std::shared_ptr<const CaseParams>(scanned_data);
    // Within a computer the link runs the drag; elsewhere the card starts it itself. The return
    // matters, because the marker has been moved away by then.
    if (ComputerLink* link = ComputerLink::of(this)) return link->start_drag(data, std::move(marker));
    start_record_drag(*this, data, std::move(marker));
}

}  // namespace xenopsy
