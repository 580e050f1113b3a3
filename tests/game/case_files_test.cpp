// The case-files tab on the level screen of the shipped days: the pool of each body
// (its own case among three decoys or the authored pool, at a random place, without
// the cases chosen earlier in the day), the Select buttons, a level that presets the
// identity, and a dragged card; then one card filled by each kind of day's hints.

#include "game/computer/case_files/case_files.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene2d/canvas_layer.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/input_router.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_overlay.h"
#include "game/body/body.h"
#include "game/computer/case_files/new_case_card.h"
#include "game/computer/computer.h"
#include "game/report/blank_space.h"
#include "game/singletons/data.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

struct CaseFilesTest : WorkdayWorld {
    CaseFiles* cases = nullptr;
    std::vector<const CaseParams*> announced;

    // Day `day` with the computer up on its case files.
    void open(int day) {
        start(day);
        harness->frame();
        Computer& computer = level().get_computer();
        cases = dynamic_cast<CaseFiles*>(&computer.get_tab_panel(Computer::TOP_TABS::CASES));
        ASSERT_TRUE(cases);
        computer.current_tab = Computer::TOP_TABS::CASES;
        computer._update_top_tabs();
        harness->advance(Computer::SLIDE_SECONDS + 0.05);
        computer.show_computer();
        harness->advance(Computer::SLIDE_SECONDS + 0.05);
        global().identity_selected.connect([this](const CaseParams* chosen) { announced.push_back(chosen); });
    }
    void pull() {
        global().lever_pressed.emit();
        frames(120);
    }
    std::vector<NewCaseCard*> cards() const { return cases->get_cards(); }
    int correct_place() const {
        const auto all = cards();
        const auto found = std::find_if(
            all.begin(), all.end(), [this](const NewCaseCard* card) { return card->scanned_data == cases->correct; });
        return found == all.end() ? -1 : int(found - all.begin());
    }
    BlankSpace* identity_blank() const {
        for (engine::Node* node : harness->tree().get_nodes_in_group(BlankSpace::GROUP))
            if (auto* blank = dynamic_cast<BlankSpace*>(node); blank && blank->blank_type == BlankSpace::TYPES::RACE)
                return blank;
        return nullptr;
    }
};

// Day 4 leaves its levels without a pool: the generator makes the decoys.
constexpr int GENERATED_POOL_DAY = 4;

TEST_F(CaseFilesTest, AGeneratedPoolOffersFourCardsWithTheBodysOwnCaseAnywhere) {
    std::set<int> places;
    open(GENERATED_POOL_DAY);
    EXPECT_TRUE(cases->get_no_data().is_visible());
    for (int day = 0; day < 24; ++day) {
        // The same day again, from its first body.
        manager().change_scene(manager().LEVEL_SCENE, false);
        frames(1);
        // The new level screen's computer holds the tab now.
        cases = dynamic_cast<CaseFiles*>(&level().get_computer().get_tab_panel(Computer::TOP_TABS::CASES));
        pull();
        ASSERT_EQ(cards().size(), 4u) << "day " << day;
        const int place = correct_place();
        ASSERT_GE(place, 0) << "day " << day;
        places.insert(place);
        EXPECT_EQ(level().CASE.get(), cases->correct.get());
        EXPECT_EQ(cases->correct->race, level().level->body->alien);
        EXPECT_TRUE(cases->get_list().is_visible());
        EXPECT_FALSE(cases->get_no_data().is_visible());
    }
    EXPECT_EQ(places, (std::set{0, 1, 2, 3}));
}

TEST_F(CaseFilesTest, AnAuthoredPoolIsOfferedWithTheCorrectCaseAndAChosenCaseNeverComesBackThatDay) {
    // The day's first level twice, so the second body offers the same pool.
    DayParams day = content.catalogue.DAYS.at(1);
    day.random_order = false;
    day.levels = {{0, day.levels.at(0)}, {1, day.levels.at(0)}};
    const auto& pool = day.levels.at(0).case_pool;
    content.catalogue.DAYS.at(1) = day;
    open(1);
    pull();
    auto offered = cards();
    ASSERT_EQ(offered.size(), pool.size() + 1);
    for (const auto& authored : pool)
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                                [&](const NewCaseCard* card) { return card->scanned_data == authored; }));
    // A decoy is taken for the first body.
    const auto decoy = std::find_if(offered.begin(), offered.end(),
                                    [this](const NewCaseCard* card) { return card->scanned_data != cases->correct; });
    ASSERT_NE(decoy, offered.end());
    const auto chosen = (*decoy)->scanned_data;
    ASSERT_TRUE(harness->click_node(&(*decoy)->get_select_button()));
    answers()->cause = level().level->body->damaged_limbs.at(0);
    pull();
    EXPECT_EQ(cases->found_array, std::vector{chosen});
    offered = cards();
    EXPECT_EQ(offered.size(), pool.size());
    EXPECT_TRUE(std::none_of(offered.begin(), offered.end(),
                             [&](const NewCaseCard* card) { return card->scanned_data == chosen; }));
}

TEST_F(CaseFilesTest, ASecondCardMovesTheSelectionAndTheIdentityAnswer) {
    open(GENERATED_POOL_DAY);
    pull();
    const auto offered = cards();
    ASSERT_EQ(offered.size(), 4u);
    ASSERT_TRUE(harness->click_node(&offered[0]->get_select_button()));
    ASSERT_TRUE(harness->click_node(&offered[2]->get_select_button()));
    // The second press on the same button keeps it chosen.
    ASSERT_TRUE(harness->click_node(&offered[2]->get_select_button()));
    frames(30);
    for (size_t i = 0; i < offered.size(); ++i) EXPECT_EQ(offered[i]->is_selected(), i == 2) << "card " << i;
    ASSERT_TRUE(identity_blank());
    EXPECT_EQ(identity_blank()->get_answer_text(), offered[2]->scanned_data->str_name());
    EXPECT_EQ(answers()->identity, offered[2]->scanned_data);
    EXPECT_EQ(announced, (std::vector<const CaseParams*>{offered[0]->scanned_data.get(), offered[2]->scanned_data.get(),
                                                         offered[2]->scanned_data.get()}));
}

TEST_F(CaseFilesTest, ALevelThatPresetsTheIdentityLeavesTheCardsAndTheAnswerAlone) {
    // Day 0's first level names its body in advance: play it second.
    DayParams day = content.catalogue.DAYS.at(0);
    ASSERT_TRUE(day.levels.at(0).report && day.levels.at(0).report->identity);
    day.random_order = false;
    day.levels = {{0, day.levels.at(1)}, {1, day.levels.at(0)}};
    content.catalogue.DAYS.at(0) = day;
    open(0);
    pull();
    const auto before = cards();
    ASSERT_EQ(before.size(), 4u);
    give_answers();
    pull();
    EXPECT_EQ(cards(), before);
    ASSERT_TRUE(level().CASE);
    EXPECT_EQ(level().CASE.get(), cases->correct.get());
    EXPECT_EQ(cases->correct->name, level().level->case_->name);
    const auto preset = answers()->identity;
    ASSERT_TRUE(harness->click_node(&before[1]->get_select_button()));
    EXPECT_EQ(answers()->identity, preset);
    EXPECT_TRUE(announced.empty());
}

TEST_F(CaseFilesTest, TheBodysOwnCardShowsTheFeatureTheBodyGaveItself) {
    // Day 5 is the first with random features; its bodies bring none of their own.
    constexpr int FIRST_FEATURE_DAY = 5;
    content.catalogue.DAYS.at(FIRST_FEATURE_DAY).case_feature = true;
    open(FIRST_FEATURE_DAY);
    int featured = 0;
    for (size_t body = 0; body < level().current_day->levels.size(); ++body) {
        pull();
        ASSERT_TRUE(level().BODY && level().level->body->features.empty());
        EXPECT_EQ(cases->correct->feature, level().BODY->r_feature) << "body " << body;
        EXPECT_EQ(cases->correct->feature_limb, level().BODY->r_limb) << "body " << body;
        if (level().BODY->r_feature == FeatureParams::TYPES::NONE) continue;
        ++featured;
        const NewCaseCard* own = cards().at(size_t(correct_place()));
        const std::string shown = Data::of(harness->tree()).tr(enum_name(level().BODY->r_feature));
        EXPECT_EQ(own->find_child_as<engine::Label>("Feature", false)->get_text(), shown);
    }
    EXPECT_GT(featured, 0) << "no body of the day drew a feature: the check above saw none";
}

TEST_F(CaseFilesTest, ADraggedCardCarriesItsCaseAndLosesNothingWhereNothingTakesIt) {
    open(GENERATED_POOL_DAY);
    pull();
    NewCaseCard* card = cards().at(1);
    const engine::Vec2 on_card = card->get_global_rect().position + engine::Vec2{300, 150};
    const engine::Vec2 away{1900, 1060};
    engine::DragDrop& drag = engine::UiOverlay::of(harness->tree()).get_drag_drop();
    harness->mouse_press(on_card);
    harness->mouse_move(on_card + engine::Vec2{20, 10});
    ASSERT_TRUE(drag.is_dragging());
    const auto* carried = std::any_cast<std::shared_ptr<const CaseParams>>(&drag.get_data());
    ASSERT_TRUE(carried);
    EXPECT_EQ(*carried, card->scanned_data);
    harness->mouse_move(away);
    EXPECT_EQ(harness->router().get_cursor(), NewCaseCard::REFUSED_CURSOR);
    harness->mouse_release(away);
    EXPECT_FALSE(drag.is_dragging());
    EXPECT_FALSE(answers()->identity);
    EXPECT_EQ(cards().size(), 4u);
    EXPECT_EQ(cards().at(1), card);
    // The marker fades where it was let go, then goes.
    engine::Node* marker = engine::UiOverlay::of(harness->tree()).find_child("FadingMarker", false);
    ASSERT_TRUE(marker);
    frames(60);
    EXPECT_FALSE(engine::UiOverlay::of(harness->tree()).find_child("FadingMarker", false));
    const std::string own_cursor = drag.refuse_cursor;
    EXPECT_NE(own_cursor, NewCaseCard::REFUSED_CURSOR) << "the engine's own cursor is back";

    // A drag that outlives its card: the next body's cards replace it meanwhile.
    const engine::NodeRef<NewCaseCard> dragged(card);
    harness->mouse_press(on_card);
    harness->mouse_move(on_card + engine::Vec2{20, 10});
    ASSERT_TRUE(drag.is_dragging());
    pull();
    EXPECT_FALSE(dragged.get());
    harness->mouse_release(away);
    EXPECT_FALSE(drag.is_dragging());
    EXPECT_EQ(drag.refuse_cursor, own_cursor);
}

}  // namespace
