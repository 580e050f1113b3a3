/*
 * Matches a clicked limb, organ or item against the body record and passes the resulting list
 * first to the display, then to the time detector. Arming blanks both, and a finished scan fills
 * them again. The two are looked up through the tool level at each use and may be absent, so each
 * caller tests for null. Apart from scanning, the physics step polls a set of conditions and
 * replays a moving arrow, paced by a one-shot timer.
 */
#include "game/tools/damage_detector.h"

#include <algorithm>

#include "engine/render/resources.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/time_service.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "game/body/item.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/records/body_params.h"
#include "game/singletons/body_level.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"
#include "game/tools/display.h"
#include "game/tools/time_detector.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

// Entries compare by the record's address, so one record matched twice is listed once, while two
// separate records with equal contents both stay.
void add_once(ScanFindings& list, const Damaged* finding) {
    const ScanEntry entry = finding;
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

}  // namespace

DamageDetector::DamageDetector(engine::Resources* resources)
    : BenchTool(DataEnums::TOOLS::DAMAGE, engine::Key::Num1, keys::DAMAGE_DETECTOR.value(), IMAGE.value(), resources) {
    tutor_ = make_child<engine::Sprite2D>("Tutor");
    // Without resources the arrow still exists, just with no picture, so later code can use it
    // unchecked.
    if (resources) tutor_->set_texture(resources->load_texture(TUTOR_IMAGE));
    tutor_->set_offset(HINT_OFFSET);
    tutor_->hide();
    hint_timer_ = make_child<engine::Timer>("HintTimer");
    hint_timer_->set_one_shot(true);
    hint_timer_->set_wait_time(HINT_SECONDS);
}

void DamageDetector::enter_tree() {
    BenchTool::enter_tree();
    // Entering the tree again must not restart the wait, so the flag lets the first entry alone
    // start the timer.
    if (timer_started_) return;
    timer_started_ = true;
    if (GameManager::of(*this).CURRENT_DAY == TUTOR_DAY) hint_timer_->start();
}

Display* DamageDetector::display() const {
    auto* level = ToolLevel::of(this);
    return level ? dynamic_cast<Display*>(level->get_tool(DataEnums::TOOLS::DISPLAY)) : nullptr;
}

TimeDetector* DamageDetector::time_detector() const {
    auto* level = ToolLevel::of(this);
    return level ? dynamic_cast<TimeDetector*>(level->get_tool(DataEnums::TOOLS::TIME)) : nullptr;
}

// --- arming and scanning

void DamageDetector::prepare_arming() {
    if (Display* screen = display()) screen->scanning_mode();
    if (TimeDetector* dial = time_detector()) dial->reset_data();
    tutor_->hide();
}

ScanFindings DamageDetector::findings_of(const BodyParams& body, const engine::Node& object) {
    ScanFindings list;
    if (const auto* organ = dynamic_cast<const Organ*>(&object)) {
        // An organ without a resource is matched as type NONE.
        const OrganParams::TYPES type = organ->resource ? organ->resource->type : OrganParams::TYPES::NONE;
        // Type, number and harm must all agree. If organ number 2 has a disease and a damage that
        // one record holds together, the disease pass adds the record and the damage pass finds it
        // already listed.
        auto matching = [&](auto same_harm) {
            for (const auto& record : body.damaged_organs)
                if (record->organ == type && record->number == organ->number && same_harm(*record))
                    add_once(list, record.get());
        };
        for (DiseaseTypes::TYPES disease : organ->disease)
            matching([disease](const DamagedOrgans& record) { return record.disease == disease; });
        for (DamageTypes::TYPES damage : organ->damage)
            matching([damage](const DamagedOrgans& record) { return record.damage == damage; });
    } else if (const auto* limb = dynamic_cast<const Limb*>(&object)) {
        // The limb's own harms drive the outer loop, so the findings follow their order and not
        // that of the record.
        for (DamageTypes::TYPES damage : limb->damage)
            for (const auto& record : body.damaged_limbs)
                if (record->limb == limb->limb && record->damage == damage) add_once(list, record.get());
    } else if (const auto* item = dynamic_cast<const Item*>(&object)) {
        if (const ItemParams* record = item->get_item_record()) list.push_back(record);
    } else {
        // An unknown kind of object yields a text entry, which is not a finding and so carries no
        // time.
        list.push_back(std::string("ERROR"));
    }
    return list;
}

void DamageDetector::_on_scan_completed(const BodyParams* body, engine::Node& object) {
    SoundManager::of(*this).play_sound(HUM_SOUND, false);
    const ScanFindings list = body ? findings_of(*body, object) : ScanFindings{};
    // The display goes first because it hides the time hints when it clears itself;
    // show_death_time may then show one.
    if (Display* screen = display()) screen->display_data(DataEnums::TOOLS::DAMAGE, list, &object);
    show_death_time(list);
}

void DamageDetector::show_death_time(const ScanFindings& list) {
    TimeDetector* dial = time_detector();
    if (!dial || !dial->is_visible_in_tree()) return;
    if (list.empty()) return dial->reset_data();
    Global& global = Global::of(*this);
    for (const ScanEntry& entry : list) {
        const auto* const* finding = std::get_if<const Damaged*>(&entry);
        if (!finding) {
            dial->reset_data();
            continue;
        }
        // Three findings emit time_showed three times and time_detected not at all; a single
        // finding emits both.
        global.time_showed.emit(*finding);
        // Of several findings the player picks the one to read on the display.
        if (list.size() == 1) global.time_detected.emit(*finding);
    }
    if (Display* screen = display()) screen->show_time_found();
}

// --- the first day's hint

bool DamageDetector::hint_wanted() const {
    // A stopped timer means the wait has run out. On other days it was never started and is
    // stopped too, so the day has to be tested as well.
    if (GameManager::of(*this).CURRENT_DAY != TUTOR_DAY || !hint_timer_->is_stopped()) return false;
    auto* level = BodyLevel::of(this);
    if (!level || level->is_tool_armed() || !level->get_current_body()) return false;
    LevelManager* manager = level->get_manager();
    if (!manager || !manager->ANSWERS || manager->ANSWERS->cause) return false;
    const Display* screen = display();
    // With no display, nothing counts as shown and the hint may play.
    return !screen || !screen->displayed;
}

void DamageDetector::physics_process(double) {
    if (hint_wanted()) play_hint();
}

void DamageDetector::play_hint() {
    tutor_->set_position({0, 0});
    tutor_->show();
    auto move = engine::create_tween(tutor_);
    move->tween_property(tutor_, "position", HINT_TO, HINT_MOVE_SECONDS);
    // Arming can hide the arrow in mid-move. The tween still ends here, and hiding it twice does
    // no harm.
    move->tween_callback([tutor = tutor_] {
        tutor->hide();
        tutor->set_position({0, 0});
    });
    // Restarting the timer makes hint_wanted false for 5 seconds; otherwise each physics step
    // would start another tween. The move takes 1 second, so it is over before the next one.
    hint_timer_->start();
}

}  // namespace xenopsy
