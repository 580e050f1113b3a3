/*
 * Turns a list of scan findings into a header and a flow of results that fade in, and files the
 * same findings with the computer. display_data clears the old results, then picks one of four
 * routines by tool and object type. These build pressable units or plain labels, which go through
 * show_on_display, while organs, limbs and liquids also go through show_on_diagnostic. The
 * screen's contents change with each scan, but analyzed_data outlives a clear, so scanning again
 * does not file a finding twice. The tutorial hints are tied to the day and are hidden with the
 * results.
 */
#include "game/tools/display.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/text/translation.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/box_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/body/item.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/records/damage_params.h"
#include "game/singletons/computer_link.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/tool_level.h"
#include "game/tools/display_unit.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

constexpr int HEADER_FONT_SIZE = 40;
constexpr int HINT_FONT_SIZE = 28;
constexpr engine::Color TEXT_COLOR = engine::Color::rgba8(0x48, 0xc6, 0xc9);

engine::Label* add_label(engine::Control* parent, const char* name, engine::Rect2 rect, int font_size) {
    auto* label = parent->make_child<engine::Label>(name);
    label->set_rect(rect);
    label->set_font_size(font_size);
    label->set_font_color(TEXT_COLOR);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    return label;
}

// Hints are built hidden and wrap inside their rectangle; the day checks further down decide when
// one appears.
engine::Label* add_hint(engine::Control* parent, const char* name, engine::Rect2 rect, const TextKey& key,
                        int font_size = HINT_FONT_SIZE) {
    engine::Label* hint = add_label(parent, name, rect, font_size);
    hint->set_text_key(key.value());
    hint->set_autowrap(true);
    hint->set_horizontal_alignment(engine::HAlign::Center);
    hint->hide();
    return hint;
}

// NONE gives null, which the caller turns into an empty second line.
const TextKey* sub_change_key(SubChangeParams::TYPES change) {
    using T = SubChangeParams::TYPES;
    switch (change) {
        case T::SUB_0:
            return &keys::SUB_0;
        case T::SUB_LESS_NORM:
            return &keys::SUB_LESS_NORM;
        case T::SUB_MORE_NORM:
            return &keys::SUB_MORE_NORM;
        case T::HARM_ADDED:
            return &keys::HARM_ADDED;
        case T::SAFE_ADDED:
            return &keys::SAFE_ADDED;
        case T::NONE:
            break;
    }
    return nullptr;
}

}  // namespace

Display::Display(const DisplayLayout& layout, engine::Vec2 centre, engine::Rect2 time_hint,
                 engine::Resources* resources)
    : engine::Control("Display"), layout_(layout), resources_(resources) {
    // The rectangle keeps the unscaled size, but its corner is worked out from the scaled one.
    // With size 400 by 200, scale 0.5 and centre (500, 300), the corner is (400, 250) and the
    // picture covers 200 by 100 around the centre.
    set_rect({centre - layout.size * layout.scale / 2, layout.size});
    set_scale({layout.scale, layout.scale});
    set_mouse_filter(engine::MouseFilter::Ignore);
    auto* image = make_child<engine::TextureRect>("Image");
    image->set_rect({{0, 0}, layout.size});
    image->set_mouse_filter(engine::MouseFilter::Ignore);
    if (resources) image->set_texture(resources->load_texture(IMAGE));

    // The header: the limb's picture, what was scanned and the word that leads to the results.
    auto* row = make_child<engine::HBoxContainer>("Data");
    row->set_rect(layout.header);
    row->set_separation(int(layout.unit_gap));
    row->set_mouse_filter(engine::MouseFilter::Ignore);
    data_ = row;
    icon_ = row->make_child<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size(layout.icon);
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    icon_->set_mouse_filter(engine::MouseFilter::Ignore);
    icon_->hide();
    header_ = add_label(row, "Limb", {}, HEADER_FONT_SIZE);
    header_->set_vertical_alignment(engine::VAlign::Center);
    preposition_ = add_label(row, "Was", {}, HEADER_FONT_SIZE);
    preposition_->set_vertical_alignment(engine::VAlign::Center);
    preposition_->set_modulate(engine::Color{1, 1, 1, 0.7f});
    // The header starts hidden and the no-data text visible, the same state that clear_results
    // returns to.
    data_->hide();

    list_ = make_child<engine::HFlowContainer>("List");
    list_->set_rect(layout.list);
    list_->set_separation(int(layout.unit_gap), int(layout.unit_gap));
    list_->set_mouse_filter(engine::MouseFilter::Ignore);
    no_data_ = add_label(this, "NoData", layout.list, HEADER_FONT_SIZE);
    no_data_->set_text_key(keys::NO_SCAN_DATA.value());
    no_data_->set_horizontal_alignment(engine::HAlign::Center);
    no_data_->set_vertical_alignment(engine::VAlign::Center);
    no_data_->set_modulate(engine::Color{1, 1, 1, 0.5f});

    // The hints: on the glass on day 0, beside the time detector on day 4 (at the canvas's
    // own size there, whatever the display's scale).
    tutor_ = add_hint(this, "Tutor", layout.tutor, keys::TUTOR_DISPLAY);
    // The hints are children of the scaled display, so canvas measures are shifted by its position
    // and divided by its scale. With the display at x 400 and scale 0.5, a hint at x 900 and 200
    // wide gets x 1000 and width 400, which is drawn at 900 and 200 wide. The display's own
    // rectangle must be set before this.
    const engine::Rect2 beside_dial{(time_hint.position - get_position()) / layout.scale,
                                    time_hint.size / layout.scale};
    // The same division keeps the letters at canvas size: at scale 0.5 the font becomes 56. A
    // fraction is cut off.
    const int dial_font = int(HINT_FONT_SIZE / layout.scale);
    tutor_time_ = add_hint(this, "TutorTime", beside_dial, keys::TUTOR_TIME, dial_font);
    tutor_time_start_ = add_hint(this, "TutorTimeStart", beside_dial, keys::TUTOR_TIME_START, dial_font);
}

void Display::ready() {
    Global::of(*this).level_finished.connect(this, [this] { clear_results(); });
}

int Display::day() const { return GameManager::of(*this).CURRENT_DAY; }

// Needs the display to be in the tree. With no translation service the key itself is shown.
std::string Display::tr(const TextKey& key) const {
    const auto* translation = get_tree()->find_service<engine::Translation>();
    return translation ? translation->tr(key.value()) : key.value();
}

void Display::play(const SoundPath& sound) { SoundManager::of(*this).play_sound(sound, false); }

// --- results

void Display::display_data(DataEnums::TOOLS tool, const ScanFindings& data, engine::Node* object) {
    // Clearing must come first, since it resets the flag and swaps the header for the no-data
    // text; the next three lines undo just that.
    clear_results();
    displayed = true;
    no_data_->hide();
    data_->show();
    // Liquids are told by the tool and come without an object, so they are handled before the
    // object's type is tried.
    if (tool == DataEnums::TOOLS::LIQUID) return show_liquids(data);
    if (auto* organ = dynamic_cast<Organ*>(object)) return show_organ(data, *organ);
    if (auto* limb = dynamic_cast<Limb*>(object)) return show_limb(data, *limb);
    if (auto* item = dynamic_cast<Item*>(object)) return show_item(data, *item);
}

void Display::show_organ(const ScanFindings& data, Organ& organ) {
    const Data& catalogue = Data::of(*this);
    std::string preposition = tr(keys::WAS);
    const std::string header = organ.resource ? organ.resource->str_name() : std::string();
    set_header(header + "(" + std::to_string(organ.number) + ")", preposition);
    if (data.empty()) {
        play(NO_FINDING_SOUND);
        add_plain(tr(keys::NO_DAMAGE));
        // With no finding to file, the organ itself is filed, with empty content.
        show_on_diagnostic(&organ, preposition, {}, nullptr);
        return;
    }
    play(RESULT_SOUND);
    for (const ScanEntry& entry : data) {
        // An entry may hold an item record or text instead of a finding. held is null then, and
        // the cast also gives null for a finding of another kind.
        const auto* const* held = std::get_if<const Damaged*>(&entry);
        const auto* finding = held ? dynamic_cast<const DamagedOrgans*>(*held) : nullptr;
        if (!finding ||
            (finding->disease == DiseaseTypes::TYPES::NONE && finding->damage == DamageTypes::TYPES::NONE)) {
            add_plain(tr(keys::NO_DAMAGE));
            // The record is passed on even though it names no harm, so it is remembered by its own
            // address and not by the organ's.
            show_on_diagnostic(&organ, preposition, {}, held ? *held : nullptr);
            continue;
        }
        std::string content;
        // A record with both a disease and a damage shows the disease.
        if (finding->disease != DiseaseTypes::TYPES::NONE) {
            // From the first disease on, the organ "has" what it shows.
            preposition = tr(keys::HAS);
            content = std::string(enum_name(finding->disease));
        } else {
            content = damage_display_name(finding->damage, catalogue.tr);
        }
        add_unit(entry, content);
        show_on_diagnostic(&organ, preposition, content, finding);
    }
    // The header was set before the loop, and the word that fits is known only after all entries
    // have been read.
    preposition_->set_text(preposition);
}

void Display::show_limb(const ScanFindings& data, Limb& limb) {
    const Data& catalogue = Data::of(*this);
    const std::string preposition = tr(keys::WAS);
    set_header(catalogue.get_limb(limb.limb), preposition);
    const auto icon = catalogue.LIMBS.find(limb.limb);
    // The icon was hidden by the clear, so a limb without a catalogue picture, or a display
    // without resources, simply shows none.
    if (resources_ && icon != catalogue.LIMBS.end()) {
        icon_->set_texture(resources_->load_texture(icon->second));
        icon_->show();
    }
    if (data.empty()) {
        play(NO_FINDING_SOUND);
        add_plain(tr(keys::NO_DAMAGE));
        show_on_diagnostic(&limb, preposition, {}, nullptr);
        if (day() == TUTOR_DAY) tutor_->hide();
        if (day() == TIME_DAY) hide_time_hints();
        return;
    }
    play(RESULT_SOUND);
    for (const ScanEntry& entry : data) {
        const auto* const* held = std::get_if<const Damaged*>(&entry);
        const auto* finding = held ? dynamic_cast<const DamagedLimbs*>(*held) : nullptr;
        // Entries that are not limb findings are passed over without a line on the screen.
        if (!finding) continue;
        const std::string content = damage_display_name(finding->damage, catalogue.tr);
        add_unit(entry, content);
        show_on_diagnostic(&limb, preposition, content, finding);
    }
    // This hint needs a limb with findings; the empty case has already returned.
    if (day() == TUTOR_DAY) tutor_->show();
}

void Display::show_item(const ScanFindings& data, Item& item) {
    play(RESULT_SOUND);
    const ItemParams* record = nullptr;
    // If several entries held item records, the last would win. Other entries are ignored.
    for (const ScanEntry& entry : data)
        if (const auto* const* held = std::get_if<const ItemParams*>(&entry)) record = *held;
    // Without a record the item's own name is the whole result.
    set_header(record ? record->str_name() : item.item_name, {});
    if (!record) return;
    switch (record->type) {
        case ItemParams::TYPES::FILE:
            add_unit(record, tr(keys::UPLOAD));
            break;
        case ItemParams::TYPES::JOB_CHIP:
            // A job chip takes its text from the item in the scene, while the default case reads
            // it from the record.
            add_plain(item.item_desc);
            break;
        default:
            add_plain(record->desc);
    }
}

void Display::show_liquids(const ScanFindings& data) {
    const Data& catalogue = Data::of(*this);
    if (data.empty()) {
        play(NO_FINDING_SOUND);
        set_header(tr(keys::NO_CHANGES), {});
        return;
    }
    play(RESULT_SOUND);
    const std::string header = tr(keys::CHANGE_WAS_IN);
    set_header(header, {});
    for (const ScanEntry& entry : data) {
        const auto* const* held = std::get_if<const Damaged*>(&entry);
        const auto* change = held ? dynamic_cast<const DamagedLiquids*>(*held) : nullptr;
        if (!change) continue;
        // The record tells the kind of change, not an amount: that is the second line.
        const std::string content = change->str_name(catalogue);
        const TextKey* kind = sub_change_key(change->damage);
        add_unit(entry, content, kind ? tr(*kind) : std::string());
        // There is no object to name here, so the finding alone identifies the entry in the
        // computer's list.
        show_on_diagnostic(nullptr, {}, content, change);
    }
}

void Display::add_unit(const ScanEntry& finding, const std::string& content, const std::string& second_line) {
    // An entry holds one kind of value at a time, so at most one of the two tests below fills this
    // in. For a text entry it stays as constructed.
    DisplayUnit::Scanned scanned;
    if (const auto* const* record = std::get_if<const Damaged*>(&finding)) scanned = *record;
    if (const auto* const* record = std::get_if<const ItemParams*>(&finding)) scanned = *record;
    show_on_display(std::make_unique<DisplayUnit>(scanned, content, second_line, layout_.unit));
}

void Display::add_plain(const std::string& text) {
    auto label = std::make_unique<engine::Label>("Plain", text);
    label->set_font_size(PLAIN_FONT_SIZE);
    label->set_font_color(PLAIN_COLOR);
    label->set_autowrap(true);
    label->set_horizontal_alignment(engine::HAlign::Center);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    // The full width of the list gives the text a line of its own in the flow and a width to wrap
    // at.
    label->set_custom_minimum_size({list_->get_size().x, 0});
    show_on_display(std::move(label));
}

void Display::set_header(const std::string& text, const std::string& preposition) {
    header_->set_text(text);
    preposition_->set_text(preposition);
}

void Display::show_on_display(std::unique_ptr<engine::Control> result) {
    // The result is made transparent before it joins the list, so it cannot flash at full strength
    // before the fade begins.
    result->set_modulate(engine::Color{1, 1, 1, 0});
    // The list takes ownership here; the raw pointer is kept for the tween.
    engine::Control* shown = list_->add_child(std::move(result));
    auto fade = engine::create_tween(shown);
    fade->set_trans(engine::Trans::Quad).set_ease(engine::Ease::In);
    // The three steps run one after another for 0.45 seconds: up to opaque, down to an alpha of
    // about 0.62, and back up.
    fade->tween_property(shown, "modulate", engine::WHITE, FADE_SECONDS);
    fade->tween_property(shown, "modulate", engine::Color{1, 1, 1, DIP_ALPHA}, DIP_SECONDS);
    fade->tween_property(shown, "modulate", engine::WHITE, FADE_SECONDS);
    // The tween dies with the result, so the ending sees a live one.
    fade->tween_callback([shown] {
        auto* unit = dynamic_cast<DisplayUnit*>(shown);
        // Plain labels are not units, and a unit may have no finding, as with a data file; neither
        // can be the chosen cause.
        if (!unit || !unit->get_finding()) return;
        auto* level = ToolLevel::of(unit);
        LevelManager* manager = level ? level->get_manager() : nullptr;
        // Units are rebuilt with each scan, so the one for the cause already chosen has to be
        // pressed again. The match is by address, so it must be the very record held in the
        // answers.
        if (manager && manager->ANSWERS && manager->ANSWERS->cause.get() == unit->get_finding())
            unit->set_pressed(true);
    });
}

void Display::show_on_diagnostic(engine::Node* object, const std::string& preposition, const std::string& content,
                                 const Damaged* finding) {
    // A finding identifies the entry when there is one, otherwise the object does. Two findings on
    // one organ are therefore filed separately, while an organ without findings is filed once
    // however often it is scanned.
    const void* seen = finding ? static_cast<const void*>(finding) : static_cast<const void*>(object);
    if (std::find(analyzed_data.begin(), analyzed_data.end(), seen) != analyzed_data.end()) return;
    ComputerLink* computer = ComputerLink::of(this);
    // Leaving before the address is noted means that a result which reached no computer can still
    // be filed by a later scan.
    if (!computer) return;
    analyzed_data.push_back(seen);
    computer->add_analyzed_data(object, preposition, content, finding);
}

void Display::clear_results() {
    icon_->hide();
    displayed = false;
    no_data_->show();
    data_->hide();
    // The old results are only queued for deletion, so they may still be children of the list when
    // the new ones are added.
    for (const auto& child : list_->get_children()) child->queue_free();
    if (day() == TUTOR_DAY) tutor_->hide();
    if (day() == TIME_DAY) hide_time_hints();
}

void Display::hide_time_hints() {
    tutor_time_->hide();
    tutor_time_start_->hide();
}

void Display::show_time_read() {
    if (day() != TIME_DAY) return;
    tutor_time_->show();
    // The two time hints share one rectangle, so showing one must hide the other.
    tutor_time_start_->hide();
}

void Display::show_time_found() {
    if (day() != TIME_DAY) return;
    // On day 4, level 3 shows the starting hint and any other level the usual one.
    const bool first_of_many = GameManager::of(*this).CURRENT_LEVEL == TIME_START_LEVEL;
    tutor_time_->set_visible(!first_of_many);
    tutor_time_start_->set_visible(first_of_many);
}

}  // namespace xenopsy
