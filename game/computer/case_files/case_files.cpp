/*
 * Keeps a grid of cards in step with the bodies of a day. A level start leads to _update_list,
 * which works out the correct case, hands it to the level, fills and shuffles lost_array and lets
 * show_cards rebuild the grid. A level finish leads to _remove_case, which copies the chosen
 * identity into found_array. The next rebuild reads found_array to skip those cases, so the two
 * signals must come in turn for each body.
 */
#include "game/computer/case_files/case_files.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/ui/label.h"
#include "game/computer/case_files/new_case_card.h"
#include "game/records/day_params.h"
#include "game/singletons/global.h"
#include "game/singletons/level_generator.h"
#include "game/singletons/tool_level.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

// The time since death: the first cause among the limb harms, then the organ harms, then
// the substance changes, a cause in a later list winning over an earlier one.
std::optional<Damaged::TIME> death_time(const BodyParams& body) {
    std::optional<Damaged::TIME> time;
    auto first_cause = [&time](const auto& list) {
        // Only the first cause of a list counts, and a list without one leaves the time as it was.
        // With a limb cause, no organ cause and a substance cause, the substance's how_long is
        // returned; with no cause at all the result stays empty.
        const auto cause = std::find_if(list.begin(), list.end(), [](const auto& harm) { return harm->is_cause; });
        if (cause != list.end()) time = (*cause)->how_long;
    };
    first_cause(body.damaged_limbs);
    first_cause(body.damaged_organs);
    first_cause(body.damaged_liquids);
    return time;
}

}  // namespace

CaseFiles::CaseFiles(const CaseFilesLayout& layout, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    set_size(layout_.size);
    set_mouse_filter(engine::MouseFilter::Ignore);
    list_ = make_child<engine::Control>("List");
    list_->set_size(layout_.size);
    list_->set_mouse_filter(engine::MouseFilter::Ignore);
    // The list starts hidden and the no-data line visible; show_cards swaps the two once there is
    // a pool to show.
    list_->hide();
    no_data_ = make_child<engine::Label>("NoData");
    no_data_->set_text_key(NO_CASES.value());
    no_data_->set_rect(layout_.no_data.rect);
    no_data_->set_font_size(layout_.no_data.font_size);
    no_data_->set_font_color(layout_.no_data_color);
    no_data_->set_horizontal_alignment(layout_.no_data.align);
    no_data_->set_vertical_alignment(engine::VAlign::Center);
    no_data_->set_mouse_filter(engine::MouseFilter::Ignore);
}

void CaseFiles::ready() {
    Global& global = Global::of(*this);
    global.level_started.connect(this, [this] { _update_list(); });
    global.level_finished.connect(this, [this] { _remove_case(); });
}

// Cards already queued for deletion are still children of the list for a while, so they are left
// out here. Otherwise callers would see the last body's cards next to the new ones.
std::vector<NewCaseCard*> CaseFiles::get_cards() const {
    std::vector<NewCaseCard*> cards;
    for (const auto& child : list_->get_children())
        if (auto* card = dynamic_cast<NewCaseCard*>(child.get()); card && !card->is_queued_for_deletion())
            cards.push_back(card);
    return cards;
}

// A body narrows the generator to its own species, features, occupation and time since death.
// Without a body only the day's species limit it, and without a level or a current day part_case
// is the sole input.
std::shared_ptr<const CaseParams> CaseFiles::correct_case(const BodyParams* body, const CaseParams* part_case) const {
    const LevelGenerator& generator = LevelGenerator::of(*this);
    CaseArgs args;
    args.part_case = part_case;
    if (body) {
        args.avail_aliens = std::vector{body->alien};
        args.death_time = death_time(*body);
        args.features = body->features;
        args.occupation = body->occupation;
    } else if (const ToolLevel* level = ToolLevel::of(this); level && level->get_current_day()) {
        args.avail_aliens = level->get_current_day()->day_aliens;
    }
    return generator.create_case(args);
}

void CaseFiles::_update_list() {
    ToolLevel* level = ToolLevel::of(this);
    if (!level || !level->get_level()) return;
    const LevelParams& params = *level->get_level();
    // Both branches meet in one optional, so this is a copy of the answers that lives to the end
    // of the function. Without a manager it is empty, and the check further down stops before any
    // cards are made.
    const auto& answers = level->get_manager() ? level->get_manager()->ANSWERS : std::nullopt;
    // 1. A preset identity: only the level's case, the cards stay as they are.
    correct = correct_case(params.body.get(), params.case_.get());
    // Comes before the early return, so that a level with a preset identity gets its case too.
    level->set_level_case(correct);
    if (!answers || answers->identity) return;
    // 2.-5. The correct case among the authored pool or three decoys, in random order.
    lost_array = {correct};
    if (params.case_pool.empty()) {
        const auto decoys = LevelGenerator::of(*this).create_case_pool(correct.get());
        lost_array.insert(lost_array.end(), decoys.begin(), decoys.end());
    } else {
        lost_array.insert(lost_array.end(), params.case_pool.begin(), params.case_pool.end());
    }
    // The correct case went in first; without the shuffle it would take the first free place in
    // the grid every time.
    get_tree()->random().shuffle(lost_array);
    show_cards();
}

// 6.-7. A new card per case not chosen earlier today, in display order.
void CaseFiles::show_cards() {
    // The old cards go before the new ones are added, so get_cards afterwards finds just the new
    // set.
    for (NewCaseCard* card : get_cards()) card->queue_free();
    int index = 0;
    for (const auto& offered : lost_array) {
        // Cases are compared by pointer: a separate record with equal contents counts as another
        // case. A skipped case does not advance index, so the grid closes up without a gap.
        if (std::find(found_array.begin(), found_array.end(), offered) != found_array.end()) continue;
        auto card = std::make_unique<NewCaseCard>(layout_, resources_);
        const engine::Vec2 step = layout_.card.size + layout_.gap;
        // The remainder gives the column and the whole division the row. With 2 columns, 600 by
        // 440 cards and gaps of 20, the step is 620 by 460, and index 3 lands in column 1, row 1,
        // at (620, 460).
        card->set_position({float(index % layout_.columns) * step.x, float(index / layout_.columns) * step.y});
        // Must be set before add_child: the card fills itself from resource as it enters the tree.
        card->resource = offered;
        list_->add_child(std::move(card));
        ++index;
    }
    list_->show();
    no_data_->hide();
}

void CaseFiles::_remove_case() {
    const ToolLevel* level = ToolLevel::of(this);
    if (!level || !level->get_manager() || !level->get_manager()->ANSWERS) return;
    // An identity that was not chosen is null and adds nothing. A stored one is the same shared
    // record the card held, which is what lets show_cards recognise it by pointer.
    if (const auto& identity = level->get_manager()->ANSWERS->identity) found_array.push_back(identity);
}

}  // namespace xenopsy
