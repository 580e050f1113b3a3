/*
 * Scans bodies, organs and files on a test level and checks what the display, the time dial, the
 * answers and the computer's list make of the findings. A test calls start_desk first, because it
 * creates the level and sets the pointers the other helpers use; most then make a body with
 * body_with and work the tools by key and click. A finished scan goes from the level to the
 * scanner, and its findings become units on the display, which can be pressed to choose a cause,
 * read a time or upload a file. Findings are compared by address, so a test keeps the records it
 * made and looks for those same objects.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "body_world.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/input_router.h"
#include "game/body/item.h"
#include "game/records/item_params.h"
#include "game/report/blank_space.h"
#include "game/screens/level_layout.h"
#include "game/singletons/computer_link.h"
#include "game/singletons/data.h"
#include "game/tools/cause_choice.h"
#include "game/tools/damage_detector.h"
#include "game/tools/display.h"
#include "game/tools/display_unit.h"
#include "game/tools/liquid_detector.h"
#include "game/tools/time_detector.h"
#include "game/workday/level_manager.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;
using D = DamageTypes::TYPES;
using TIME = Damaged::TIME;
using TOOLS = DataEnums::TOOLS;

namespace {

// The computer's list as the display feeds it.
class RecordingComputer : public ComputerLink {
public:
    // One entry per call, as the object's name, a space and the damage. A missing object is
    // written as "-", and an empty damage leaves the space at the end of the entry.
    std::vector<std::string> filed;
    void add_analyzed_data(engine::Node* object, const std::string&, const std::string& damage,
                           const Damaged*) override {
        filed.push_back((object ? object->get_name() : std::string("-")) + " " + damage);
    }
    void start_drag(std::any, std::unique_ptr<engine::Control>) override {}
};

// The stand-in level with the real display, dial and scanner on its desk.
class DetectorLevel : public TestLevel {
public:
    // Plain pointers to tools that the scene tree owns as children of the level. A tool that a
    // test adds itself has to be entered here too, or get_tool will not find it.
    std::map<TOOLS, engine::CanvasItem*> desk;
    LevelManager* manager = make_child<LevelManager>();
    RecordingComputer computer;
    // Set by start_desk before the first scan, since damage_scan calls through it directly.
    DamageDetector* scanner = nullptr;

    // Answers null for a kind that was not put on the desk, so a caller can tell a missing tool
    // from a hidden one, which is still listed.
    engine::CanvasItem* get_tool(TOOLS kind) const override {
        const auto found = desk.find(kind);
        return found == desk.end() ? nullptr : found->second;
    }
    LevelManager* get_manager() const override { return manager; }
    // The accessor is const but hands out a link that can be written to; the cast removes just the
    // constness that the method itself adds to the member.
    ComputerLink* get_computer_link() const override { return const_cast<RecordingComputer*>(&computer); }
    // Passes the result straight to the scanner under test, so a click on a limb runs the
    // scanner's real handling of it.
    void damage_scan(const BodyParams* scanned, engine::Node& object) override {
        scanner->_on_scan_completed(scanned, object);
    }
};

// Another control offering a finding as the cause, as the computer's rows do.
class OtherCauseButton : public engine::Node, public CauseButton {
public:
    // Keeps the bare address of the finding, so the test must hold the record for as long as this
    // row lives.
    explicit OtherCauseButton(const Damaged* finding) : finding(finding) {}
    const Damaged* finding;
    bool pressed = false;
    const Damaged* get_finding() const override { return finding; }
    void set_pressed(bool on) override { pressed = on; }
    // A row joins the group when it enters the tree, so it has to be added to the level before a
    // cause is chosen to be told of the choice.
    void enter_tree() override { add_to_group(GROUP); }
};

}  // namespace

struct Detectors : BodyWorld {
    DetectorLevel* desk = nullptr;
    DamageDetector* scanner = nullptr;
    Display* display = nullptr;
    TimeDetector* dial = nullptr;
    // These two lists record the signals in the order they came: showed gets a finding whose time
    // was shown, detected one whose time the dial was asked to read. They hold addresses and own
    // nothing.
    std::vector<const Damaged*> showed;
    std::vector<const Damaged*> detected;

    // A separate call instead of SetUp, because a test picks the day, and may clear dial_shown,
    // before the desk is built. The places come from the game's own level layout.
    void start_desk(int day = 0) {
        start_body_world<DetectorLevel>(day);
        desk = static_cast<DetectorLevel*>(level);
        auto* resources = tree().find_service<engine::Resources>();
        engine::FaultLog log;
        const LevelLayout layout = load_level_layout(engine::ContentPaths(XENOPSY_CONTENT_DIR), log);
        scanner = desk->scanner = desk->add_child(std::make_unique<DamageDetector>(resources));
        scanner->set_position(layout.tool_homes.at(TOOLS::DAMAGE));
        display = desk->add_child(std::make_unique<Display>(layout.display, layout.tool_homes.at(TOOLS::DISPLAY),
                                                            layout.tutor_time, resources));
        auto made_dial = std::make_unique<TimeDetector>(layout.tool_homes.at(TOOLS::TIME), resources);
        // The visibility is set before the dial enters the tree, because a dial that enters hidden
        // stays deaf to the time signals. Hiding it after add_child would test something else.
        made_dial->set_visible(dial_shown);
        dial = desk->add_child(std::move(made_dial));
        desk->desk = {{TOOLS::DAMAGE, scanner}, {TOOLS::DISPLAY, display}, {TOOLS::TIME, dial}};
        // The fixture listens on its own, next to the dial, so the lists also fill when the dial
        // is hidden and does not react.
        global().time_showed.connect([this](const Damaged* finding) { showed.push_back(finding); });
        global().time_detected.connect([this](const Damaged* finding) { detected.push_back(finding); });
    }
    bool dial_shown = true;

    // Makes a body of one fixed race with the given harms; an empty list gives a body without any.
    // Needs start_desk first, for the manager reached through desk.
    Body* body_with(std::vector<std::shared_ptr<const DamagedLimbs>> harms) {
        BodyParams params;
        params.alien = AlienParams::RACES::CYTHERON;
        params.damaged_limbs = std::move(harms);
        Body* body = make_body(std::move(params));
        // Starts an empty report, so a chosen cause has a place to be written and no earlier
        // answer is left in it.
        desk->manager->ANSWERS = ReportParams{};
        frames(2);
        return body;
    }
    // Returns a shared record so that the test can keep a handle on it: the same address is later
    // looked for in units, signals and answers.
    static std::shared_ptr<const DamagedLimbs> harm(L limb, D damage, TIME how_long) {
        auto made = std::make_shared<DamagedLimbs>();
        made->limb = limb;
        made->damage = damage;
        made->how_long = how_long;
        return made;
    }
    // The key toggles the scanner, so this is for the first scan while it lies at rest. For
    // further scans the tests click the limb alone; calling this again would put the scanner away
    // instead. The half second lets it finish arming before the click.
    void arm_and_scan(Limb* limb) {
        harness->key_press(engine::Key::Num1);
        harness->advance(0.5);
        harness->click_node(limb->get_node("Area"));
    }
    // Lists the units in the order of the display's children, which is the order of the findings,
    // so at(1) is the second finding. Units queued for deletion are left out, since they can still
    // hang in the list for a while after a new result has replaced them. Plain labels are skipped
    // by the cast.
    std::vector<DisplayUnit*> units() const {
        std::vector<DisplayUnit*> found;
        for (const auto& child : display->get_list().get_children())
            if (auto* unit = dynamic_cast<DisplayUnit*>(child.get()); unit && !unit->is_queued_for_deletion())
                found.push_back(unit);
        return found;
    }
};

TEST_F(Detectors, TheSameLimbScannedTwiceShowsItsFindingsTwiceButFilesThemOnce) {
    start_desk();
    Body* body = body_with({harm(L::HEAD_1, D::METAL_STABBED, TIME::ONE_DAY)});
    Limb* head = limb_of(*body, L::HEAD_1);
    Limb* torso = limb_of(*body, L::TORSO_1);
    arm_and_scan(head);
    harness->advance(0.5);
    ASSERT_EQ(units().size(), 1u);
    harness->click_node(head->get_node("Area"));
    harness->advance(0.5);
    EXPECT_EQ(units().size(), 1u) << "the second scan shows it again";
    // A torso without harms is filed once as examined, with no finding.
    harness->click_node(torso->get_node("Area"));
    harness->click_node(torso->get_node("Area"));
    // Four scans leave two entries: filing goes once per limb, while the display shows each result
    // anew. The space after TORSO_1 is the separator before an empty damage.
    EXPECT_EQ(desk->computer.filed, (std::vector<std::string>{"HEAD_1 METAL_STABBED", "TORSO_1 "}));
}

TEST_F(Detectors, ASingleFindingTurnsTheDialToItsTimeAndTwoFindingsFileBothAndLeaveIt) {
    start_desk(4);
    // The marks on the dial are not evenly spaced: the first two lie 14.5 degrees apart and the
    // next two 58.5. Each time is therefore checked against its own angle.
    const std::vector<std::pair<TIME, float>> angles{{TIME::LESS_DAY, -120},
                                                     {TIME::ONE_DAY, -105.5f},
                                                     {TIME::TWO_DAYS, -47},
                                                     {TIME::THREE_DAYS, 14},
                                                     {TIME::MORE_THREE_DAYS, 28}};
    for (const auto& [how_long, angle] : angles) EXPECT_FLOAT_EQ(TimeDetector::angle_of(how_long), angle);

    auto stab = harm(L::HEAD_1, D::METAL_STABBED, TIME::THREE_DAYS);
    auto burn = harm(L::TORSO_1, D::BURNED, TIME::LESS_DAY);
    auto shot = harm(L::TORSO_1, D::LASER_SHOT, TIME::TWO_DAYS);
    Body* body = body_with({stab, burn, shot});
    arm_and_scan(limb_of(*body, L::HEAD_1));
    harness->advance(0.5);
    // With one finding there is nothing to choose, so its time is read without a press, and three
    // days turns the needle to 14.
    EXPECT_EQ(detected, (std::vector<const Damaged*>{stab.get()}));
    EXPECT_NEAR(dial->get_angle(), 14, 0.01);

    harness->click_node(limb_of(*body, L::TORSO_1)->get_node("Area"));
    harness->advance(0.5);
    // The torso has two harms, so both times are announced as shown, but none is picked for the
    // player: detected still has its one entry from the head.
    EXPECT_EQ(showed, (std::vector<const Damaged*>{stab.get(), burn.get(), shot.get()}));
    EXPECT_EQ(detected.size(), 1u);
    EXPECT_NEAR(dial->get_angle(), 14, 0.01) << "the needle stays for the player to choose";

    // Choosing one of the two reads its time; arming the scanner again rests the needle.
    units().at(1)->press();
    harness->advance(0.5);
    EXPECT_NEAR(dial->get_angle(), -47, 0.01);
    EXPECT_TRUE(display->tutor_time().is_visible());
    // The scanner is still armed from the scans above. The first press puts it away and the second
    // arms it, and that arming sends the needle back to rest.
    harness->key_press(engine::Key::Num1);
    harness->advance(0.3);
    harness->key_press(engine::Key::Num1);
    harness->advance(0.5);
    EXPECT_NEAR(dial->get_angle(), TimeDetector::REST_ANGLE, 0.01);
}

TEST_F(Detectors, AHiddenDialNeitherFilesTimesNorTurns) {
    // Has to come before start_desk, which reads the flag while it makes the dial.
    dial_shown = false;
    start_desk(4);
    auto stab = harm(L::HEAD_1, D::METAL_STABBED, TIME::THREE_DAYS);
    Body* body = body_with({stab});
    arm_and_scan(limb_of(*body, L::HEAD_1));
    harness->advance(0.5);
    // On a visible dial this press would read the finding's time, as the test above shows. Here it
    // must announce nothing.
    units().at(0)->press();
    // Even a signal from elsewhere does not reach a dial that entered hidden.
    global().time_detected.emit(stab.get());
    harness->advance(0.5);
    EXPECT_TRUE(showed.empty());
    // The fixture's own listener proves that the signal did go out, so the needle at rest below
    // means the dial ignored it and not that nothing was sent.
    EXPECT_EQ(detected, (std::vector<const Damaged*>{stab.get()})) << "only the one emitted by hand";
    EXPECT_NEAR(dial->get_angle(), TimeDetector::REST_ANGLE, 0.01);
}

TEST_F(Detectors, AnOrgansFindingsComeDiseasesFirstThenDamagesEachOnceAndOnlyForItsNumber) {
    start_desk();
    const OrganParams& kardon = Data::of(tree()).ORGANS.at(OrganParams::TYPES::Kardon);
    // Makes a record for one organ type, where number tells apart several organs of that type.
    // Disease and damage can both be set, so one record can match an organ in two ways.
    auto record = [](int number, DiseaseTypes::TYPES disease, D damage) {
        auto made = std::make_shared<DamagedOrgans>();
        made->organ = OrganParams::TYPES::Kardon;
        made->number = number;
        made->disease = disease;
        made->damage = damage;
        return made;
    };
    auto both = record(2, DiseaseTypes::TYPES::CARDRYZE, D::IMPACTED);
    auto burned = record(2, DiseaseTypes::TYPES::NONE, D::BURNED);
    auto other_number = record(1, DiseaseTypes::TYPES::CARDRYZE, D::NONE);
    BodyParams body;
    // Listed on purpose in another order than the expected result, to show that the order comes
    // from the organ's own lists and not from the body's records.
    body.damaged_organs = {burned, other_number, both};
    Organ organ(kardon);
    organ.number = 2;
    organ.damage = {D::BURNED, D::IMPACTED};
    organ.disease = {DiseaseTypes::TYPES::CARDRYZE};
    // The disease is looked up first and finds the record with both. Of the damages, BURNED then
    // adds the second record, while IMPACTED leads to the first one again and is not repeated. The
    // record with number 1 has the right disease but belongs to another organ.
    EXPECT_EQ(DamageDetector::findings_of(body, organ), (ScanFindings{both.get(), burned.get()}));

    // A limb lists its records by its own damage list, an item its record alone.
    auto stab = harm(L::HEAD_1, D::METAL_STABBED, TIME::ONE_DAY);
    auto laser = harm(L::HEAD_1, D::LASER_SHOT, TIME::ONE_DAY);
    body.damaged_limbs = {stab, laser, harm(L::ARM_1, D::LASER_SHOT, TIME::ONE_DAY)};
    // This body has no harms of its own; the limb's damage list is set by hand and matched against
    // the records in the local body above.
    Limb* head = limb_of(*body_with({}), L::HEAD_1);
    head->damage = {D::LASER_SHOT, D::METAL_STABBED, D::LASER_SHOT};
    // Laser comes first because the limb's list starts with it, though the stab record was made
    // first. Its second mention adds nothing, and the laser record of the arm is left out.
    EXPECT_EQ(DamageDetector::findings_of(body, *head), (ScanFindings{laser.get(), stab.get()}));
    const ItemParams* file = Data::of(tree()).ITEMS.at("courier_log").get();
    EXPECT_EQ(DamageDetector::findings_of(body, Item(file)), (ScanFindings{file}));
}

TEST_F(Detectors, PressingAFindingWritesTheCauseAndPressesExactlyItsButtonsEverywhere) {
    start_desk();
    auto stab = harm(L::HEAD_1, D::METAL_STABBED, TIME::ONE_DAY);
    auto burn = harm(L::HEAD_1, D::BURNED, TIME::ONE_DAY);
    Body* body = body_with({stab, burn});
    // Fixes the order of the units: at(0) is the stab and at(1) the burn in the checks that
    // follow.
    limb_of(*body, L::HEAD_1)->damage = {D::METAL_STABBED, D::BURNED};
    auto* blank =
        desk->add_child(std::make_unique<BlankSpace>(BlankSpace::TYPES::CAUSE, engine::Vec2{480, 76}, nullptr));
    // The two rows stand for buttons outside the display. They show that a choice reaches the
    // buttons of its own finding wherever they are, and leaves those of the other one unpressed.
    auto* row_of_stab = desk->add_child(std::make_unique<OtherCauseButton>(stab.get()));
    auto* row_of_burn = desk->add_child(std::make_unique<OtherCauseButton>(burn.get()));
    std::vector<const Damaged*> selected;
    global().cause_selected.connect([&](const Damaged* finding) { selected.push_back(finding); });
    arm_and_scan(limb_of(*body, L::HEAD_1));
    harness->advance(0.5);

    harness->click_node(units().at(1));
    // Comparing the shared pointers shows that the report holds the finding itself and not a
    // record that merely looks like it.
    EXPECT_EQ(desk->manager->ANSWERS->cause, burn);
    EXPECT_EQ(blank->get_answer_text(), burn->str_name(Data::of(tree())));
    EXPECT_EQ(selected, (std::vector<const Damaged*>{burn.get()}));
    EXPECT_FALSE(units().at(0)->is_pressed());
    EXPECT_TRUE(units().at(1)->is_pressed());
    EXPECT_FALSE(row_of_stab->pressed);
    EXPECT_TRUE(row_of_burn->pressed);

    // The other row chooses the other finding; pressing the chosen unit again keeps it chosen.
    choose_cause(*row_of_stab, *stab);
    // Choosing through the row must press the stab's unit and release the burn's, so the choice
    // also travels from a row to the display.
    EXPECT_TRUE(units().at(0)->is_pressed());
    EXPECT_FALSE(units().at(1)->is_pressed());
    // The units act as a choice and not as switches: a second press must not release the unit or
    // clear the cause.
    harness->click_node(units().at(0));
    EXPECT_TRUE(units().at(0)->is_pressed());
    EXPECT_EQ(desk->manager->ANSWERS->cause, stab);

    // Scanned again, the chosen cause's unit shows pressed once it has faded in.
    harness->click_node(limb_of(*body, L::HEAD_1)->get_node("Area"));
    harness->advance(0.2);
    // Covers two fades and the dip between results, after the short wait for the scan itself. The
    // units are fetched again afterwards, because the new result replaces the old ones and
    // pointers to those would no longer hold.
    harness->advance(Display::FADE_SECONDS * 2 + Display::DIP_SECONDS);
    EXPECT_TRUE(units().at(0)->is_pressed());
    EXPECT_FALSE(units().at(1)->is_pressed());
}

TEST_F(Detectors, AFileUploadsOnceADayAndASecondFileJoinsIt) {
    start_desk();
    const auto& items = Data::of(tree()).ITEMS;
    const ItemParams* log = items.at("courier_log").get();
    std::vector<const ItemParams*> picked;
    global().item_picked.connect([&](const ItemParams* file) { picked.push_back(file); });
    // Gives the file to the display directly, without the scanner, and returns the new unit. A
    // unit from an earlier call has been replaced by then, so the test takes the returned one each
    // time.
    const auto scan_file = [&](const ItemParams* file) {
        Item item(file);
        display->display_data(TOOLS::DAMAGE, {file}, &item);
        frames(1);
        return units().at(0);
    };
    DisplayUnit* unit = scan_file(log);
    EXPECT_EQ(unit->get_label().get_text(), "UPLOAD");
    unit->press();
    EXPECT_EQ(picked, (std::vector<const ItemParams*>{log}));
    EXPECT_TRUE(unit->is_disabled());
    EXPECT_EQ(unit->get_label().get_shown_text(), "UPLOADED");

    // Shown again the same day, it is already uploaded and cannot be pressed.
    unit = scan_file(log);
    EXPECT_EQ(unit->get_label().get_shown_text(), "UPLOADED");
    // The press must be ignored: the count of picked files stays at 1, so the same file is not
    // uploaded twice.
    unit->press();
    EXPECT_EQ(picked.size(), 1u);

    // Another file the same day joins it in the day's list.
    ItemParams second = *log;
    second.id = "second_log";
    scan_file(&second)->press();
    // Both are kept under day 0, the day start_desk uses by default, in the order of their
    // uploads; the second must not replace the first.
    ASSERT_EQ(manager().FILES.at(0).size(), 2u);
    EXPECT_EQ(manager().FILES.at(0).at(0).id, "courier_log");
    EXPECT_EQ(manager().FILES.at(0).at(1).id, "second_log");
    EXPECT_EQ(scan_file(log)->get_label().get_shown_text(), "UPLOADED");
}

TEST_F(Detectors, AnItemThatIsNoFileShowsPlainTextAndOffersNothingToPress) {
    start_desk();
    const ItemParams* wrapper = Data::of(tree()).ITEMS.at("ration_wrapper").get();
    Item item(wrapper);
    display->display_data(TOOLS::DAMAGE, {wrapper}, &item);
    frames(1);
    // A thing that is no file gets a plain label instead of a unit. The list still has one child,
    // which the checks below look at directly.
    EXPECT_TRUE(units().empty());
    ASSERT_EQ(display->get_list().get_child_count(), 1u);
    auto* plain = dynamic_cast<engine::Label*>(display->get_list().get_child(0));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get_text(), wrapper->desc);
    EXPECT_EQ(plain->get_font_size(), Display::PLAIN_FONT_SIZE);
    EXPECT_TRUE(desk->computer.filed.empty()) << "items are not filed";
}

TEST_F(Detectors, OnDayZeroTheHintPointsFromTheDetectorEveryFiveSecondsUntilSomethingIsScanned) {
    start_desk(0);
    Body* body = body_with({harm(L::HEAD_1, D::METAL_STABBED, TIME::ONE_DAY)});
    engine::Sprite2D& hint = scanner->get_tutor();
    // Stops 0.2 seconds short of the first hint. The next step adds those 0.2 and half the
    // movement, so the hint is caught midway, shown and moved to the right.
    harness->advance(DamageDetector::HINT_SECONDS - 0.2);
    EXPECT_FALSE(hint.is_visible());
    harness->advance(0.2 + DamageDetector::HINT_MOVE_SECONDS / 2);
    EXPECT_TRUE(hint.is_visible());
    EXPECT_GT(hint.get_position().x, 0);
    harness->advance(DamageDetector::HINT_MOVE_SECONDS / 2 + 0.1);
    EXPECT_FALSE(hint.is_visible());
    // Back at its start, so the next showing begins at the detector and not where the last one
    // ended.
    EXPECT_EQ(hint.get_position(), engine::Vec2(0, 0));
    // Five seconds after it last began.
    harness->advance(DamageDetector::HINT_SECONDS - DamageDetector::HINT_MOVE_SECONDS - 0.2);
    EXPECT_FALSE(hint.is_visible());
    harness->advance(0.6);
    EXPECT_TRUE(hint.is_visible()) << "it comes back";

    // A scan result on the display keeps it away; the body leaving clears the display.
    arm_and_scan(limb_of(*body, L::HEAD_1));
    // Puts the scanner away again, so the result on the display is what holds the hint back over
    // two whole periods, and not the armed tool.
    harness->key_press(engine::Key::Num1);
    harness->advance(DamageDetector::HINT_SECONDS * 2);
    EXPECT_TRUE(display->displayed);
    EXPECT_FALSE(hint.is_visible());
    // Stands for the body leaving. The display must drop its result, remove the units and show its
    // sign for no data.
    global().level_finished.emit();
    frames(1);
    EXPECT_FALSE(display->displayed);
    EXPECT_TRUE(units().empty());
    EXPECT_TRUE(display->get_no_data().is_visible());
}

TEST_F(Detectors, TheProbeFollowsThePointerAndReadsTheSubstancesOnlyOverALimb) {
    start_desk();
    auto made = std::make_unique<LiquidDetector>(tree().find_service<engine::Resources>());
    // This is the probe's home, given before it enters the tree and compared again at the end of
    // the test.
    made->set_position({145, 941});
    auto* probe = desk->add_child(std::move(made));
    // start_desk does not make a probe, so it is entered in the level's list by hand.
    desk->desk[TOOLS::LIQUID] = probe;
    auto change = std::make_shared<DamagedLiquids>();
    change->liquid = LiquidParams::TYPES::Ionyl;
    change->damage = SubChangeParams::TYPES::SUB_MORE_NORM;
    BodyParams params;
    params.alien = AlienParams::RACES::CYTHERON;
    // The body has a changed substance and no damages, so a unit on the display can come from
    // nothing but the probe's reading.
    params.damaged_liquids = {change};
    Body* body = make_body(params);
    frames(2);
    const engine::Vec2 away{1000, 60};
    const engine::Vec2 torso = limb_of(*body, L::TORSO_1)->get_global_position();

    // Picked up, it puts the armed scanner back and follows the pointer.
    harness->key_press(engine::Key::Num1);
    harness->advance(0.5);
    harness->click_node(&probe->get_area());
    harness->advance(0.5);
    EXPECT_TRUE(probe->scanning_mode);
    // One tool is held at a time: taking the probe must put the armed scanner back.
    EXPECT_FALSE(scanner->is_arming_or_armed());
    EXPECT_EQ(engine::InputRouter::of(tree()).get_cursor(), "grab.png");
    harness->mouse_move(away);
    frames(2);
    EXPECT_NEAR(probe->get_global_position().x, away.x, 0.01);
    EXPECT_NEAR(probe->get_global_position().y, away.y, 0.01);
    // The light tells the player that a click would read something, so it stays off while no limb
    // lies under the probe.
    EXPECT_FALSE(probe->get_light().is_visible());
    harness->click(away);
    EXPECT_FALSE(display->displayed) << "nothing under it";
    // A click on nothing does not end the scanning, so the player can move on to the body without
    // picking the probe up again.
    EXPECT_TRUE(probe->scanning_mode);

    harness->mouse_move(torso);
    frames(2);
    EXPECT_TRUE(probe->get_light().is_visible());
    harness->click(torso);
    EXPECT_EQ(display->get_header().get_text(), "Change was in:");
    ASSERT_EQ(units().size(), 1u);
    EXPECT_EQ(units().at(0)->content, "Ionyl");
    EXPECT_EQ(units().at(0)->get_finding(), change.get());

    // A right click puts it home; the next physics frame lays it there.
    harness->right_click(torso);
    frames(2);
    EXPECT_FALSE(probe->scanning_mode);
    EXPECT_EQ(probe->get_position(), engine::Vec2(145, 941));
    EXPECT_EQ(engine::InputRouter::of(tree()).get_cursor(), "mouse.png");
}
