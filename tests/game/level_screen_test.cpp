// The working day on the level screen: the order of its bodies, the three signals in
// the counts a day gives, the table moves and the ceiling light, the containers on a
// day without items, the locked tools, the body's views and loose limbs, and the answers made and cleared around the
// signals that every other listener hears.

#include <set>
#include <string>
#include <vector>

#include "engine/render/materials/wind_material.h"
#include "engine/scene2d/node2d.h"
#include "engine/time/timer.h"
#include "engine/ui/texture_rect.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/effects/flickering_light.h"
#include "game/report/blank_space.h"
#include "game/screens/level_layout.h"
#include "game/tools/report_tool.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

// Tallies of the three signals, counted from the moment start_counting connects its handlers, so
// anything sent while the day is being set up stays out.
struct Counts {
    int started = 0;
    int finished = 0;
    int day_finished = 0;
};

// Adds a record of what a day did to the shared world. `played` keeps addresses rather than
// copies, so a test can check that the very records of the day were laid, and in which order.
struct LevelScreenTest : WorkdayWorld {
    Counts counts;
    std::vector<const LevelParams*> played;
    int lights_on = 0;
    int lights_off = 0;

    // The day is started first and the handlers are connected afterwards. The level_started
    // handler reads the screen's current level while the signal is being sent, so the level must
    // be set by then or the wrong record lands in `played`.
    void start_counting(int day) {
        start(day);
        global().level_started.connect([this] {
            ++counts.started;
            played.push_back(level().level);
        });
        global().level_finished.connect([this] { ++counts.finished; });
        global().day_finished.connect([this] { ++counts.day_finished; });
    }
    // A pull that went through, then two seconds of play, the light watched frame by frame.
    void pull() {
        // The signal is sent directly instead of through a hold on the lever, so the lever's
        // readiness is never asked and a body can be sent off with no answers given.
        global().lever_pressed.emit();
        for (int i = 0; i < 120; ++i) {
            // The state before the frame is compared with the state after it, so only a change
            // adds to a tally: off then on counts in lights_on, on then off in lights_off, and a
            // steady light in neither.
            const bool was_on = level().top_light->is_on;
            harness->frame();
            // A frame can replace the level screen. The loop must then stop before level() is
            // asked for a lamp that went with it.
            if (!xenopsy::LevelScreen::find(*harness->root())) return;
            lights_on += !was_on && level().top_light->is_on;
            lights_off += was_on && !level().top_light->is_on;
        }
    }
};

// Three bodies take four pulls: pulls 1 to 3 bring bodies 0 to 2 in, pulls 2 to 4 finish them, and
// the fourth also ends the day. That gives 3 started, 3 finished and 1 day finished.
TEST_F(LevelScreenTest, ADayPlaysItsBodiesInKeyOrderAndItsFinalPullEndsIt) {
    content.catalogue.DAYS.at(0) = day_of(3);
    // No day-end screen here, so the level screen stays to be looked at after the day.
    content.tuning.DAYEND_SCENE = "no_day_end";
    start_counting(0);
    // The index stands one before the first body and moves on with each pull, so it reads 2 after
    // the third pull and 3, one past the last body, after the fourth.
    EXPECT_EQ(manager().CURRENT_LEVEL, -1);
    EXPECT_FALSE(level().top_light->is_on);

    pull();
    // The first pull finishes no body.
    EXPECT_EQ(counts.finished, 0);
    EXPECT_EQ(counts.started, 1);
    // After the two seconds in pull() the moves are over: the table that came in rests in the
    // middle, and a new one already waits at the start for the next pull.
    EXPECT_EQ(level().table->get_position(), level().get_layout().table_middle);
    EXPECT_FALSE(level().find_child("TableOld")) << "the empty table left and was freed";
    EXPECT_EQ(level().next_table->get_position(), level().get_layout().table_start);
    pull();
    pull();
    EXPECT_EQ(manager().CURRENT_LEVEL, 2);
    // Capturing begins only before the last pull, so the end-of-day texts found below cannot have
    // come from an earlier one.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    pull();
    frames(120);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("END OF THE DAY!\n"), std::string::npos);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NO SCREEN FOR SLOT: no_day_end"), std::string::npos);

    EXPECT_EQ(manager().CURRENT_LEVEL, 3);
    EXPECT_EQ(counts.started, 3);
    EXPECT_EQ(counts.finished, 3);
    EXPECT_EQ(counts.day_finished, 1);
    const auto& levels = level().current_day->levels;
    // The vectors hold addresses, so equality proves both the key order and that the screen plays
    // the records of current_day itself, not copies of them.
    EXPECT_EQ(played, (std::vector{&levels.at(0), &levels.at(1), &levels.at(2)}));
    // One change each way over four pulls: the light is not switched anew for every body.
    EXPECT_EQ(lights_on, 1);
    EXPECT_EQ(lights_off, 1);
    // A spare table waits off screen after the last body too.
    EXPECT_EQ(level().case_->get_child_count(), 2u);
}

// With no body to lay, the first pull goes straight to the end of the day, and the ceiling light
// never changes.
TEST_F(LevelScreenTest, ADayWithoutLevelsEndsAtTheFirstPullWithoutFinishingABody) {
    content.catalogue.DAYS.at(0) = day_of(0);
    start_counting(0);
    pull();
    EXPECT_EQ(counts.started, 0);
    EXPECT_EQ(counts.finished, 0);
    EXPECT_EQ(counts.day_finished, 1);
    EXPECT_EQ(lights_on + lights_off, 0);
}

// Three bodies have 3 x 2 x 1 = 6 orders. If all are equally likely, the chance that 80 draws miss
// one is about 6 x (5/6)^80, roughly three in a million, so a failure here points to the shuffle
// and not to luck.
TEST_F(LevelScreenTest, ARandomOrderPlaysEachOfTheSixOrders) {
    content.catalogue.DAYS.at(0) = day_of(3, true);
    start(0);
    std::set<std::vector<const LevelParams*>> orders;
    for (int i = 0; i < 80; ++i) {
        // Going to the level scene again builds a new screen, which draws a new order; the frame
        // after it lets the change take place.
        manager().change_scene(manager().LEVEL_SCENE, false);
        frames(1);
        std::vector<const LevelParams*> order;
        for (const auto& [position, params] : level().RANDOM_LEVELS) order.push_back(params);
        ASSERT_EQ(order.size(), 3u);
        // The set tells orders apart by address. This works only while each new screen points at
        // the same records; fresh copies would push the count above six.
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(LevelScreenTest, OnADayWithoutItemsTheContainersStayHiddenForEveryBody) {
    content.catalogue.DAYS.at(0) = day_of(2);
    content.catalogue.DAYS.at(0).items = false;
    start(0);
    // Each round looks before it pulls: first at the empty screen, then with the first body on the
    // table.
    for (int pulls = 0; pulls < 2; ++pulls) {
        EXPECT_FALSE(level().drops->is_visible());
        EXPECT_FALSE(level().next_drop->is_visible());
        global().lever_pressed.emit();
        frames(120);
    }
}

TEST_F(LevelScreenTest, LockedToolsAreHiddenAndALockedToolTheScreenLacksIsPassedOver) {
    // DAMAGE and TIME are tools the screen has; TAGS is the one it lacks, and starting the day
    // must not fail over it.
    content.catalogue.DAYS.at(0).locked_tools = {ToolParams::TYPES::DAMAGE, ToolParams::TYPES::TIME,
                                                 ToolParams::TYPES::TAGS};
    start(0);
    // Uses at(), which throws for a kind that is not on the screen, so a missing tool cannot pass
    // for a hidden one.
    const auto shown = [this](DataEnums::TOOLS kind) { return level().tools.at(kind)->is_visible(); };
    EXPECT_FALSE(shown(DataEnums::TOOLS::DAMAGE));
    EXPECT_FALSE(shown(DataEnums::TOOLS::TIME));
    EXPECT_TRUE(shown(DataEnums::TOOLS::LIQUID));
    EXPECT_TRUE(shown(DataEnums::TOOLS::DISPLAY));
}

TEST_F(LevelScreenTest, AnswersAreMadeBeforeAnyListenerHearsABodyStartAndClearedAfterAllHeardItLeave) {
    start(0);
    std::vector<std::string> seen;
    // Describes one moment as text, such as "started: identity, blank". The record is tested
    // before its identity is read, because there is none before the first body.
    const auto look = [this](const char* moment) {
        const ReportTool& report = level().get_report_tool();
        return std::string(moment) + (answers() && answers()->identity ? ": identity" : ": none") +
               (report.get_identity().blank ? ", blank" : ", no blank");
    };
    global().level_started.connect([&] { seen.push_back(look("started")); });
    global().level_finished.connect([&] { seen.push_back(look("finished")); });
    EXPECT_FALSE(answers()) << "no record before the first body";

    global().lever_pressed.emit();
    frames(120);
    // Day 0's first body comes with its identity given.
    ASSERT_TRUE(answers());
    // The shared pointers are compared, so the given identity must be the level's own record.
    EXPECT_EQ(answers()->identity, level().level->report->identity);
    EXPECT_EQ(level().get_report_tool().get_identity().blank->blank_type, BlankSpace::TYPES::NONE);
    EXPECT_EQ(level().get_report_tool().get_cause().blank->blank_type, BlankSpace::TYPES::CAUSE);
    give_answers();
    global().lever_pressed.emit();
    // One frame is enough for the body to be finished, yet too early for the next one to start, so
    // `seen` holds two entries and the cleared state can be looked at.
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"started: identity, blank", "finished: identity, blank"}));
    // The record itself remains between bodies; only its two answers and their blanks are emptied.
    EXPECT_FALSE(answers()->identity);
    EXPECT_FALSE(answers()->cause);
    EXPECT_FALSE(level().get_report_tool().get_identity().blank);
    EXPECT_FALSE(level().get_lever().is_ready()) << "between bodies no answer is given";
}

TEST_F(LevelScreenTest, ALevelWithBothAnswersPresetStartsWithBothGivenAndTheLeverReady) {
    xenopsy::DayParams day = day_of(1);
    // A reference into the local day, so every change through it has to be made before the day is
    // copied into the catalogue below.
    LevelParams& body = day.levels.at(0);
    auto preset = std::make_shared<ReportParams>();
    preset->identity = body.case_;
    preset->cause = body.body->damaged_limbs.at(0);
    body.report = preset;
    content.catalogue.DAYS.at(0) = day;
    start(0);
    global().lever_pressed.emit();
    frames(120);
    const ReportTool& report = level().get_report_tool();
    for (const ReportTool::Holder* holder : {&report.get_identity(), &report.get_cause()}) {
        EXPECT_EQ(holder->indicator->get_self_modulate(), engine::Color::hex(ReportTool::GIVEN_TINT));
        ASSERT_TRUE(holder->blank);
        EXPECT_TRUE(holder->blank->is_filled());
        EXPECT_EQ(holder->blank->blank_type, BlankSpace::TYPES::NONE) << "no selection replaces a preset answer";
    }
    EXPECT_EQ(report.get_identity().blank->get_answer_text(), preset->identity->name) << "as stored, not upper-cased";
    EXPECT_EQ(answers()->cause, preset->cause) << "the very same record";
    EXPECT_TRUE(level().get_lever().is_ready());
}

}  // namespace

// The tail is entered twice, as SEVERED among the damaged limbs and in the body's `limbs`, and
// must turn up as a single node in the first slot of the tray.
TEST_F(LevelScreenTest, TheBodyOnTheTableRestsItsViewsAtTheInsidesHeightAndLaysItsLooseLimbInTheTray) {
    using L = LimbParams::LIMBS;
    content.catalogue.DAYS.at(0) = day_of(1);
    auto body = std::make_shared<BodyParams>();
    body->alien = AlienParams::RACES::CYTHERON;
    auto severed = std::make_shared<DamagedLimbs>();
    severed->limb = L::TAIL_1;
    severed->damage = DamageTypes::TYPES::SEVERED;
    body->damaged_limbs.push_back(severed);
    body->limbs = {L::TAIL_1};
    content.catalogue.DAYS.at(0).levels.at(0).body = body;
    start(0);
    global().lever_pressed.emit();
    frames(120);
    ASSERT_TRUE(level().BODY);

    const float rest = level().get_layout().insides_position.y;
    int views = 0;
    for (engine::Node* node : harness->tree().get_nodes_in_group(Insides::GROUP)) {
        EXPECT_FLOAT_EQ(static_cast<Insides*>(node)->get_offset().y, rest);
        ++views;
    }
    // Without this the loop above would also pass with no views at all.
    EXPECT_GT(views, 0);

    const auto& slots = level().items->get_children();
    ASSERT_FALSE(slots.empty());
    ASSERT_EQ(slots.front()->get_child_count(), 1u);
    auto* loose = dynamic_cast<Limb*>(slots.front()->get_child(0));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->limb, L::TAIL_1);
}

TEST_F(LevelScreenTest, LooseLimbsLeaveWithTheirBodyBeforeTheNextBodyLaysItsOwn) {
    using L = LimbParams::LIMBS;
    content.catalogue.DAYS.at(0) = day_of(2);
    for (int i = 0; i < 2; ++i) {
        // The two bodies lose different limbs, so the limb in the first slot shows whose it is.
        const L cut = i == 0 ? L::TAIL_1 : L::ARM_1;
        auto body = std::make_shared<BodyParams>();
        body->alien = AlienParams::RACES::CYTHERON;
        auto severed = std::make_shared<DamagedLimbs>();
        severed->limb = cut;
        severed->damage = DamageTypes::TYPES::SEVERED;
        body->damaged_limbs.push_back(severed);
        body->limbs = {cut};
        content.catalogue.DAYS.at(0).levels.at(i).body = body;
    }
    start(0);
    global().lever_pressed.emit();
    frames(120);
    engine::Node* first_slot = level().items->get_child(0);
    ASSERT_EQ(first_slot->get_child_count(), 1u);
    auto* tail = dynamic_cast<Limb*>(first_slot->get_child(0));
    ASSERT_NE(tail, nullptr);
    // This reference turns false once the limb is freed, which the last checks rely on; the plain
    // pointer `tail` would dangle by then.
    const engine::NodeRef<Limb> first = tail->ref<Limb>();
    const engine::Vec2 lay = tail->get_global_position();
    engine::Node* first_body = level().BODY.get();

    // The pull: the tail rides out on its body from where it lay; the next body's arm takes the first slot.
    global().lever_pressed.emit();
    // No frame runs between the pull and these checks, so the tail must change parent, keeping its
    // place on the screen, and the arm must be laid while the signal is still being handled.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_parent(), first_body);
    EXPECT_EQ(first->get_global_position(), lay);
    ASSERT_EQ(first_slot->get_child_count(), 1u);
    auto* arm = dynamic_cast<Limb*>(first_slot->get_child(0));
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->limb, L::ARM_1);
    frames(120);
    EXPECT_FALSE(first) << "freed with the table that took it away";
    EXPECT_EQ(first_slot->get_child(0), arm);
}

TEST_F(LevelScreenTest, TheWandOnTheDeskScrubsAStainAndTheNextBodyStartsUncleaned) {
    content.catalogue.DAYS.at(0) = day_of(2);
    content.catalogue.DAYS.at(0).locked_tools.clear();
    // The body is copied before it is dirtied, because the record is shared and others may hold
    // it. One limb in `dirt` gives the single stain expected below.
    auto body = std::make_shared<BodyParams>(*content.catalogue.DAYS.at(0).levels.at(0).body);
    body->dirt = {body->damaged_limbs.at(0)->limb};
    content.catalogue.DAYS.at(0).levels.at(0).body = body;
    start(0);
    global().lever_pressed.emit();
    frames(120);
    harness->key_press(engine::Key::Num3);
    frames(20);
    const auto stains = harness->tree().get_nodes_in_group("cleanable");
    ASSERT_EQ(stains.size(), 1u);
    // The button is not released, so the wand keeps scrubbing for the 90 frames that follow.
    harness->mouse_press(static_cast<engine::Node2D*>(stains.front())->get_global_position());
    frames(90);
    EXPECT_TRUE(harness->tree().get_nodes_in_group("cleanable").empty());
    EXPECT_TRUE(level().is_cleaned);

    global().lever_pressed.emit();
    frames(120);
    EXPECT_FALSE(level().is_cleaned);
}

// The wind reads the case of the level being laid, not the correct case of the body
// before it: a "Soul" case first blows on its own body, and not on the plain one after.
TEST_F(LevelScreenTest, TheSoulWindReadsTheCaseOfTheBodyBeingLaid) {
    constexpr int SOUL_DAY = 21;
    // Lengthens a shorter catalogue so that day 21 exists, and cuts a longer one after it; the
    // next line then sets that day in both cases.
    content.catalogue.DAYS.resize(SOUL_DAY + 1, day_of(2));
    content.catalogue.DAYS.at(SOUL_DAY) = day_of(2);
    auto& levels = content.catalogue.DAYS.at(SOUL_DAY).levels;
    for (auto& [position, made] : levels) {
        // Each level gets its own copy of its case, or an empty one if it has none, so the new
        // name does not reach other holders of the shared record.
        auto record = std::make_shared<CaseParams>(made.case_ ? *made.case_ : CaseParams{});
        record->name = position == 0 ? "Lost Soul" : "Plain Name";
        made.case_ = record;
    }
    start(SOUL_DAY);
    std::vector<bool> windy;
    for (int body = 0; body < 2; ++body) {
        if (body > 0) give_answers();
        global().lever_pressed.emit();
        frames(120);
        ASSERT_TRUE(level().BODY);
        Limb* torso = nullptr;
        for (Limb* limb : level().BODY->get_limbs())
            if (limb->limb == LimbParams::LIMBS::TORSO_1) torso = limb;
        ASSERT_NE(torso, nullptr);
        // A torso without any material also counts as not windy, since the cast of a null pointer
        // gives null.
        windy.push_back(dynamic_cast<const engine::WindMaterial*>(torso->get_image()->material.get()) != nullptr);
    }
    EXPECT_EQ(windy, (std::vector<bool>{true, false}));
}
