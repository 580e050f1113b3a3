// The computer of the level screen: its screen's rise and fall and the keys that drive
// it, the tabs of the day and their marks, the diagnostic list of the body's findings
// by time, the still picture, and the prop on the desk with its clouds.

#include "game/computer/computer.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/body/body.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/computer/computer_tool.h"
#include "game/computer/diagnostic/diagnostic.h"
#include "game/computer/diagnostic/diagnostic_group.h"
#include "game/computer/diagnostic/diagnostic_unit.h"
#include "game/computer/diagnostic/no_damage_unit.h"
#include "game/computer/diagnostic/object_icon.h"
#include "game/computer/hologram.h"
#include "game/singletons/computer_link.h"
#include "game/singletons/data.h"
#include "game/singletons/scanning_tool.h"
#include "game/tools/display.h"
#include "game/tools/liquid_detector.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;
using TOP_TABS = Computer::TOP_TABS;

namespace {

// Runs the computer inside a whole level screen, reached through the level that the base fixture
// starts. The accessors look the objects up anew on each call, because a test may replace the
// world several times and references from before would then dangle.
struct ComputerTest : WorkdayWorld {
    Computer& computer() { return level().get_computer(); }
    ComputerTool& prop() { return level().get_computer_tool(); }
    Diagnostic& diagnostic() { return computer().get_diagnostic(); }

    // A fresh world on `day` (the content is loaded again, as each world takes its own).
    void begin(int day) {
        // On the first call there is no world yet and the content the fixture holds is used. Later
        // the old world is destroyed before its content is replaced, then the new one starts from
        // a fresh load.
        if (harness) {
            engine::FaultLog log;
            harness.reset();
            content = shipped_world::content(log);
        }
        start(day);
    }
    // The day's level screen, once the screen has slid away.
    void open_day(int day) {
        begin(day);
        // The day begins with the screen up and sliding away, so tests that are not about that
        // slide wait it out here.
        harness->advance(Computer::SLIDE_SECONDS + 0.05);
    }
    // The first body of the day on the table.
    void bring_body() {
        // The lever is what calls a body in; two seconds cover its arrival. If none comes, the
        // assertion marks the test failed but returns from this helper alone.
        global().lever_pressed.emit();
        harness->advance(2);
        ASSERT_TRUE(level().BODY);
    }
    // Any item will do for an upload, so the first in the catalogue is taken. Data keeps
    // ownership, so the pointer is good until the next begin.
    const ItemParams* content_item() { return Data::of(harness->tree()).ITEMS.begin()->second.get(); }
    bool marked(TOP_TABS tab) { return computer().has_mark(computer().get_tab_button(tab)); }
    std::vector<std::string> group_names() {
        std::vector<std::string> out;
        // Children queued for deletion are still in the list until they are freed, and are left
        // out so that the names show what remains.
        for (const auto& child : diagnostic().get_list().get_children())
            if (!child->is_queued_for_deletion()) out.push_back(child->get_name());
        return out;
    }
    // Keys double as the groups' names: 999 holds objects with no damage, 99 findings whose time
    // is unknown, and smaller keys are the number of a Damaged::TIME, such as 3 for THREE_DAYS.
    DiagnosticGroup& group(int key) {
        DiagnosticGroup* found = diagnostic().find_group(key);
        EXPECT_TRUE(found) << key;
        return *found;
    }
    // Gives the addresses of the findings, so tests compare identity and not content. The
    // reference cast throws on an entry that is no DiagnosticUnit, so this does not suit group
    // 999, whose entries are NoDamageUnit.
    std::vector<const Damaged*> rows_of(int key) {
        std::vector<const Damaged*> out;
        for (engine::Node* entry : group(key).get_entry_list())
            out.push_back(dynamic_cast<DiagnosticUnit&>(*entry).scanned_data);
        return out;
    }
    // A missing limb is recorded as a failure, and the first limb stands in so that there is
    // something to return. With no limbs at all, at(0) throws.
    Limb& limb_of_body(LimbParams::LIMBS which) {
        for (engine::Node* node : harness->tree().get_nodes_in_group("limbs"))
            if (auto* limb = dynamic_cast<Limb*>(node); limb && limb->limb == which) return *limb;
        ADD_FAILURE() << "no limb " << engine::enum_name(which);
        return *dynamic_cast<Limb*>(harness->tree().get_nodes_in_group("limbs").at(0));
    }
    // Callers must keep the result in a local for as long as it is listed, because rows hold the
    // address of the finding they were given.
    static DamagedLimbs finding(LimbParams::LIMBS limb, DamageTypes::TYPES damage, Damaged::TIME time) {
        DamagedLimbs out;
        out.limb = limb;
        out.damage = damage;
        out.how_long = time;
        return out;
    }
};

TEST_F(ComputerTest, IsComputerHoldsFromTheStartOfTheRiseToTheEndOfTheFall) {
    // begin rather than open_day, since the opening slide is itself under test.
    begin(0);
    harness->frame();
    // The screen begins up and slides away as the day begins.
    EXPECT_FALSE(computer().shown);
    // shown turns false as soon as the fall starts, while the node stays visible until the slide
    // is over. Code that asks whether the screen still covers the level needs is_computer, not
    // shown.
    EXPECT_TRUE(computer().is_visible());
    harness->advance(Computer::SLIDE_SECONDS + 0.05);
    EXPECT_FALSE(computer().is_visible());
    // A y of 1080 puts the screen wholly below the view, and 0 is fully risen.
    EXPECT_FLOAT_EQ(computer().get_position().y, 1080);
    EXPECT_FALSE(level().is_computer);

    computer().show_computer();
    EXPECT_TRUE(level().is_computer);
    harness->frame();
    EXPECT_TRUE(playing(Computer::SHOW_SOUND.value()));
    // Still on the way up after 0.15 s, and the next 0.2 s takes it past the end of the slide.
    harness->advance(0.15);
    EXPECT_GT(computer().get_position().y, 0);
    EXPECT_LT(computer().get_position().y, 1080);
    harness->advance(0.2);
    EXPECT_FLOAT_EQ(computer().get_position().y, 0);

    computer().hide_computer();
    EXPECT_FALSE(computer().shown);
    harness->frame();
    EXPECT_TRUE(playing(Computer::HIDE_SOUND.value()));
    harness->advance(0.2);
    // 0.2 s into the fall the level still counts as being at the computer. After 0.15 s more both
    // the flag and the visibility are gone.
    EXPECT_TRUE(level().is_computer);
    EXPECT_TRUE(computer().is_visible());
    harness->advance(0.15);
    EXPECT_FALSE(level().is_computer);
    EXPECT_FALSE(computer().is_visible());
}

// Each row gives the state before the key and the one expected after it. Escape lowers a raised
// screen and raises a lowered one on SETTINGS, but does neither while an insides view is open, as
// that view takes the key for closing itself.
TEST_F(ComputerTest, TabAndEscapeByTheStateOfTheScreenAndTheInsidesView) {
    const struct {
        const char* name;
        bool up;
        engine::Key key;
        // Marks the press as a repeat from a held key. A repeat of Tab raises the screen just as a
        // first press does.
        bool echo;
        bool insides_open;
        bool up_after;
        TOP_TABS tab_after;
    } cases[] = {
        {"tab raises", false, engine::Key::Tab, false, false, true, TOP_TABS::DATABASE},
        {"a held tab repeats", false, engine::Key::Tab, true, false, true, TOP_TABS::DATABASE},
        {"tab lowers", true, engine::Key::Tab, false, false, false, TOP_TABS::DATABASE},
        {"escape lowers", true, engine::Key::Escape, false, false, false, TOP_TABS::DATABASE},
        {"escape raises the settings", false, engine::Key::Escape, false, false, true, TOP_TABS::SETTINGS},
        {"escape leaves an open limb to close", false, engine::Key::Escape, false, true, false, TOP_TABS::DATABASE},
    };
    for (const auto& c : cases) {
        // A new world for each row, because one row's key would leave its tab and screen state to
        // the next.
        open_day(0);
        if (c.up) computer().show_computer();
        // Lets the slide finish, so the key meets a screen at rest.
        harness->advance(0.4);
        level().set_insides_opened(c.insides_open);
        harness->key_press(c.key, c.echo);
        harness->key_release(c.key);
        harness->advance(0.4);
        EXPECT_EQ(computer().shown, c.up_after) << c.name;
        EXPECT_EQ(level().is_computer, c.up_after) << c.name;
        EXPECT_EQ(computer().current_tab, c.tab_after) << c.name;
    }
}

TEST_F(ComputerTest, RisingPutsTheArmedToolBack) {
    open_day(3);
    harness->key_press(engine::Key::Num2);
    harness->key_release(engine::Key::Num2);
    // Gives the tool time to reach the pointer. Without the check that follows, the test could
    // pass with no tool ever armed.
    harness->advance(0.6);
    ASSERT_TRUE(level().is_tool);
    computer().show_computer();
    harness->advance(0.6);
    EXPECT_FALSE(level().is_tool);
    EXPECT_EQ(first_armed_tool(harness->tree()), nullptr);
}

TEST_F(ComputerTest, TabsOpenByDayAndTheDiagnosticStandsBesideCasesAndDatabase) {
    for (int day : {0, 1}) {
        open_day(day);
        // PROTOCOLS opens on day 1 in the shipped tuning; the rest on day 0.
        EXPECT_EQ(computer().get_tab_button(TOP_TABS::PROTOCOLS).is_visible(), day >= 1) << day;
        EXPECT_TRUE(computer().get_tab_button(TOP_TABS::CASES).is_visible()) << day;
    }
    const struct {
        TOP_TABS tab;
        bool diagnostic;
    } cases[] = {{TOP_TABS::CASES, true},
                 {TOP_TABS::MESSAGES, false},
                 {TOP_TABS::DATABASE, true},
                 {TOP_TABS::SETTINGS, false},
                 {TOP_TABS::PROTOCOLS, false}};
    // The world is still that of day 1, the last one opened above, so PROTOCOLS is there to be
    // pressed too.
    for (const auto& c : cases) {
        computer().get_tab_button(c.tab).press();
        EXPECT_EQ(computer().current_tab, c.tab);
        EXPECT_EQ(computer().get_diagnostic().is_visible(), c.diagnostic) << engine::enum_name(c.tab);
        // Goes over all five tabs after each press, to catch a previous tab that stays pressed or
        // keeps its panel showing.
        for (const auto& other : cases) {
            EXPECT_EQ(computer().get_tab_button(other.tab).is_pressed(), other.tab == c.tab);
            EXPECT_EQ(computer().get_tab_panel(other.tab).is_visible(), other.tab == c.tab);
        }
    }
    // A second press of the current tab leaves it pressed.
    computer().get_tab_button(TOP_TABS::PROTOCOLS).press();
    // The tab is a toggle, which a second press would by itself switch off, leaving an open panel
    // with no pressed tab.
    EXPECT_TRUE(computer().get_tab_button(TOP_TABS::PROTOCOLS).is_pressed());
}

TEST_F(ComputerTest, MarksComeHalfASecondInFromTheDayAndItsThresholds) {
    using Target = Computer::MarkTarget;
    // An empty button name stands for the tab itself, and a name for a button inside that tab.
    // Order and repeats count: day 2 lists the PROTOCOLS tab twice, once ahead of Rent and
    // Disposal and once ahead of Disposition.
    const struct {
        int day;
        std::vector<Target> expected;
    } cases[] = {
        // The day the case files open.
        {0, {{TOP_TABS::PROTOCOLS, ""}, {TOP_TABS::PROTOCOLS, "Identity"}, {TOP_TABS::CASES, ""}}},
        {1,
         {{TOP_TABS::PROTOCOLS, ""},
          {TOP_TABS::PROTOCOLS, "Cause"},
          {TOP_TABS::DATABASE, ""},
          {TOP_TABS::DATABASE, "Damages"}}},
        // The new rent, the disposal rules and a new skin.
        {2,
         {{TOP_TABS::PROTOCOLS, ""},
          {TOP_TABS::PROTOCOLS, "Rent"},
          {TOP_TABS::PROTOCOLS, "Disposal"},
          {TOP_TABS::PROTOCOLS, ""},
          {TOP_TABS::PROTOCOLS, "Disposition"},
          {TOP_TABS::DATABASE, ""},
          {TOP_TABS::DATABASE, "Skins"}}},
    };
    for (const auto& c : cases) {
        begin(c.day);
        harness->frame();
        // The list of targets is ready at once, whereas the marks themselves appear later.
        EXPECT_EQ(computer()._show_update_icon(), c.expected) << c.day;
        harness->advance(0.4);
        // About 0.4 s in there is no mark yet; the next 0.2 s crosses the half second.
        EXPECT_FALSE(marked(c.expected.front().tab)) << c.day;
        harness->advance(0.2);
        for (const Target& target : c.expected) {
            // Marks on named buttons inside a tab are covered by the list compared above; here
            // just the tabs are looked at.
            if (target.button.empty()) {
                EXPECT_TRUE(marked(target.tab)) << c.day;
            }
        }
        // A new day by itself brings no message mark. An uploaded item does.
        EXPECT_FALSE(marked(TOP_TABS::MESSAGES)) << c.day;
    }
}

TEST_F(ComputerTest, AMarkGoesWhenItsTabIsOpenedAndNotByTheMenu) {
    open_day(1);
    // Together with the wait in open_day this passes the half second after which marks appear.
    harness->advance(0.3);
    ASSERT_TRUE(marked(TOP_TABS::DATABASE));
    ASSERT_TRUE(marked(TOP_TABS::PROTOCOLS));
    // Opening SETTINGS takes no other tab's mark away, and opening DATABASE afterwards clears its
    // own and leaves the one on PROTOCOLS.
    computer().get_tab_button(TOP_TABS::SETTINGS).press();
    EXPECT_TRUE(marked(TOP_TABS::DATABASE));
    EXPECT_TRUE(marked(TOP_TABS::PROTOCOLS));
    computer().get_tab_button(TOP_TABS::DATABASE).press();
    EXPECT_FALSE(marked(TOP_TABS::DATABASE));
    EXPECT_TRUE(marked(TOP_TABS::PROTOCOLS));
    // Every upload marks the messages again.
    for (int i = 0; i < 2; ++i) {
        global().item_picked.emit(content_item());
        EXPECT_TRUE(marked(TOP_TABS::MESSAGES));
        computer().get_tab_button(TOP_TABS::MESSAGES).press();
        EXPECT_FALSE(marked(TOP_TABS::MESSAGES));
    }
}

TEST_F(ComputerTest, NoMarksOnceTheSecondBodyHasCome) {
    begin(1);
    harness->frame();
    // Changed after the day has begun but before the marks are due. Day 1 would otherwise mark
    // PROTOCOLS and DATABASE, so this shows that the body's number is read when the marks fall
    // due. It counts from 0, so 1 is the second body.
    manager().CURRENT_LEVEL = 1;
    harness->advance(0.6);
    for (TOP_TABS tab : engine::enum_members<TOP_TABS>()) EXPECT_FALSE(marked(tab)) << engine::enum_name(tab);
}

TEST_F(ComputerTest, FindingsGatherByTimeLargestFirst) {
    open_day(3);
    bring_body();
    Limb& torso = limb_of_body(LimbParams::LIMBS::TORSO_1);
    const DamagedLimbs burn =
        finding(LimbParams::LIMBS::TORSO_1, DamageTypes::TYPES::BURNED, Damaged::TIME::THREE_DAYS);
    const DamagedLimbs cut =
        finding(LimbParams::LIMBS::TORSO_1, DamageTypes::TYPES::LASER_STABBED, Damaged::TIME::ONE_DAY);
    const DamagedLimbs shot =
        finding(LimbParams::LIMBS::TORSO_1, DamageTypes::TYPES::METAL_SHOT, Damaged::TIME::TWO_DAYS);
    ComputerLink* link = ComputerLink::of(harness->root());
    // The link found from the root is the computer itself, so findings filed through it land in
    // this diagnostic list.
    ASSERT_EQ(link, &computer());
    EXPECT_TRUE(diagnostic().get_no_data().is_visible());
    for (const DamagedLimbs* found : {&burn, &cut, &shot}) link->add_analyzed_data(&torso, "WAS", "Burned", found);
    // A null finding means the object was examined and nothing was found, which puts it under 999.
    link->add_analyzed_data(&torso, "", "", nullptr);
    harness->frame();
    EXPECT_FALSE(diagnostic().get_no_data().is_visible());
    EXPECT_EQ(group_names(), (std::vector<std::string>{"999", "99"}));
    // The three findings carry different times, yet all wait under 99 in order of arrival until
    // time_showed is emitted for them.
    EXPECT_EQ(rows_of(99), (std::vector<const Damaged*>{&burn, &cut, &shot}));
    EXPECT_EQ(group(99).get_title().get_shown_text(), "Time unknown");

    // Each time read files its row; a new time's group takes its place in the order.
    global().time_showed.emit(&cut);
    // A finding is recognised by its address. Burn moves to group 3 and cut to group 1, leaving
    // shot alone under 99.
    global().time_showed.emit(&burn);
    harness->frame();
    EXPECT_EQ(group_names(), (std::vector<std::string>{"999", "99", "3", "1"}));
    EXPECT_EQ(rows_of(99), (std::vector<const Damaged*>{&shot}));
    global().time_showed.emit(&shot);
    harness->frame();
    // Group 2 is made last but stands between 3 and 1, so the place comes from the key and not
    // from the order of creation.
    EXPECT_EQ(group_names(), (std::vector<std::string>{"999", "99", "3", "2", "1"}));
    EXPECT_EQ(rows_of(2), (std::vector<const Damaged*>{&shot}));
    EXPECT_EQ(group(2).get_title().get_shown_text(), "2 d. ago");
    // The emptied group is hidden but stays in the list, which is why "99" is still among the
    // names.
    EXPECT_FALSE(group(99).is_visible());
    // A time read again, or for a finding never listed, only makes sure its group is there.
    const DamagedLimbs unlisted =
        finding(LimbParams::LIMBS::TORSO_1, DamageTypes::TYPES::BURNED, Damaged::TIME::LESS_DAY);
    // The shot is already filed under 2 and must not gain a second row there.
    global().time_showed.emit(&shot);
    global().time_showed.emit(&unlisted);
    harness->frame();
    EXPECT_EQ(group_names(), (std::vector<std::string>{"999", "99", "3", "2", "1", "0"}));
    EXPECT_EQ(rows_of(2), (std::vector<const Damaged*>{&shot}));
    // The unlisted finding makes the group for its time, LESS_DAY = 0, but gets no row, as there
    // is none to move.
    EXPECT_FALSE(group(0).has_entries());

    // The lever takes the list away with the body.
    global().level_finished.emit();
    harness->frame();
    EXPECT_TRUE(group_names().empty());
    EXPECT_TRUE(diagnostic().get_no_data().is_visible());
}

// The list holds whatever a mod or a later screen puts in it: a child that is no group,
// even one named like a time, is neither taken for a group nor drawn as one.
TEST_F(ComputerTest, AStrangerInTheListIsNoGroupAndGoesWithTheBody) {
    open_day(3);
    bring_body();
    // A plain node bearing the name of the two-day group. Finding a group by name alone would
    // return this node, which cannot hold rows.
    diagnostic().get_list().make_child<engine::Node>("2");
    const DamagedLimbs shot =
        finding(LimbParams::LIMBS::TORSO_1, DamageTypes::TYPES::METAL_SHOT, Damaged::TIME::TWO_DAYS);
    ComputerLink::of(harness->root())->add_analyzed_data(&limb_of_body(LimbParams::LIMBS::TORSO_1), "WAS", "", &shot);
    global().time_showed.emit(&shot);
    harness->frame();
    // The real group for key 2 is made beside the stranger and receives the row.
    EXPECT_EQ(rows_of(2), (std::vector<const Damaged*>{&shot}));
    global().level_finished.emit();
    harness->frame();
    EXPECT_TRUE(group_names().empty());
}

// The display files each finding with the computer once per body: a body that leaves
// must take that memory with it, or the next body's findings could be kept out.
TEST_F(ComputerTest, TheDisplaysFilingStartsAfreshWithEachBody) {
    open_day(3);
    bring_body();
    auto* display = dynamic_cast<Display*>(level().get_tool(DataEnums::TOOLS::DISPLAY));
    ASSERT_TRUE(display);
    Limb& torso = limb_of_body(LimbParams::LIMBS::TORSO_1);
    // Even an entry without a finding is remembered, so one call is enough to fill the memory.
    display->show_on_diagnostic(&torso, "", "", nullptr);
    ASSERT_EQ(display->analyzed_data.size(), 1u);
    global().level_finished.emit();
    // Checked without running a frame, so the memory has to be cleared while level_finished is
    // being handled.
    EXPECT_TRUE(display->analyzed_data.empty());
}

TEST_F(ComputerTest, RowsAndChipsShowTheirObject) {
    open_day(3);
    bring_body();
    Limb& torso = limb_of_body(LimbParams::LIMBS::TORSO_1);
    auto* organ = dynamic_cast<Organ*>(harness->tree().get_first_node_in_group("organs"));
    // The organ's resource is needed for the chip's expected text further down, so its lack stops
    // the test here.
    ASSERT_TRUE(organ && organ->resource);
    const DamagedLimbs burn = finding(LimbParams::LIMBS::TORSO_1, DamageTypes::TYPES::BURNED, Damaged::TIME::ONE_DAY);
    computer().add_analyzed_data(&torso, "WAS", "Burned", &burn);
    computer().add_analyzed_data(organ, "", "", nullptr);
    computer().add_analyzed_data(&torso, "", "", nullptr);
    harness->frame();

    auto& row = dynamic_cast<DiagnosticUnit&>(*group(99).get_entry_list().at(0));
    EXPECT_TRUE(row.is_toggle_mode());
    EXPECT_GE(row.get_size().x, 300);
    EXPECT_GE(row.get_size().y, 60);
    EXPECT_EQ(row.get_label().get_max_font_size(), 46);
    EXPECT_EQ(row.get_label().get_shown_text(), "Burned");
    // The label shows the text passed in with the finding, while the tooltip is built from the
    // finding itself and the loaded data.
    EXPECT_EQ(row.get_tooltip_text(), burn.str_name(Data::of(harness->tree())));
    ASSERT_TRUE(row.get_icon());
    EXPECT_EQ(row.get_icon()->get_number().get_text(), "1");

    // Chips keep the order they were added in: the organ first, then the torso.
    const auto chips = group(999).get_entry_list();
    ASSERT_EQ(chips.size(), 2u);
    auto& organ_chip = dynamic_cast<NoDamageUnit&>(*chips[0]);
    EXPECT_EQ(organ_chip.get_tooltip_text(),
              organ_name_upper(organ->resource->type) + "(" + std::to_string(organ->number) + ")\nNo damage");
    EXPECT_EQ(organ_chip.get_icon()->get_number().get_text(), std::to_string(organ->number));
    EXPECT_EQ(dynamic_cast<NoDamageUnit&>(*chips[1]).get_tooltip_text(), "Torso(1)\nNo damage");
    // A row for a finding on something else (a substance) has no icon.
    DamagedLiquids change;
    computer().add_analyzed_data(level().BODY.get(), "HAS", "Ionyl", &change);
    // The second row under 99, after the burn's. The body was passed as the object, and it is
    // neither limb nor organ.
    EXPECT_EQ(dynamic_cast<DiagnosticUnit&>(*group(99).get_entry_list().at(1)).get_icon(), nullptr);
}

TEST_F(ComputerTest, TheStillPictureIsTakenAsEachBodyArrives) {
    begin(3);
    // The picture needs a renderer service, and a headless one draws without a window.
    harness->tree().add_service(engine::Renderer::create_headless());
    harness->advance(0.5);
    // Half a second without a body must not produce a picture.
    EXPECT_EQ(diagnostic().get_camera().get_texture(), nullptr);
    bring_body();
    const auto picture = diagnostic().get_camera().get_texture();
    ASSERT_TRUE(picture);
    // The picture is exactly the size of the layout's camera area, so its pixels match screen
    // positions one for one.
    EXPECT_EQ(picture->size(), level().get_layout().camera.size);
}

TEST_F(ComputerTest, TheStillPictureLeavesOutTheProbeHeldAtThePointer) {
    begin(5);  // the first day the probe is on the bench
    harness->tree().add_service(engine::Renderer::create_headless());
    bring_body();
    const engine::Rect2 camera = level().get_layout().camera;
    const engine::Vec2 spot = camera.position + engine::Vec2{60, 60};
    // The pointer goes to the spot before the first picture, so that the two pictures differ in
    // the probe and not in where the pointer is.
    harness->mouse_move(spot);
    harness->frame();
    const auto bare = diagnostic().get_camera().get_texture();
    ASSERT_TRUE(bare);

    auto* probe = dynamic_cast<LiquidDetector*>(level().get_tool(DataEnums::TOOLS::LIQUID));
    ASSERT_TRUE(probe);
    probe->activate_scanning_mode();
    harness->advance(0.5);
    ASSERT_EQ(probe->get_global_position(), spot) << "the probe follows the pointer";
    // Emitted again to have the picture retaken for the same body, now with the probe held over
    // the table.
    global().level_started.emit();
    const auto held = diagnostic().get_camera().get_texture();
    // A different texture shows the picture really was taken again; comparing the old one with
    // itself would prove nothing.
    ASSERT_TRUE(held && held != bare);
    EXPECT_TRUE(probe->is_visible()) << "the probe is shown again once pictured";

    // The patch under the pointer is the table's, as it was with the probe at rest.
    SDL_Surface* a = bare->surface();
    SDL_Surface* b = held->surface();
    ASSERT_TRUE(a && b);
    // Screen position turned into a position inside the picture, which here is (60, 60).
    const int x = int(spot.x - camera.position.x), y = int(spot.y - camera.position.y);
    for (int dy = -4; dy <= 4; ++dy) {
        // pitch is the length of a row in bytes and may exceed the visible width, so the row is
        // found from it and divided by 4 for 32-bit pixels. The patch covers rows and columns 56
        // to 64.
        const auto* row_a = static_cast<const uint32_t*>(a->pixels) + (y + dy) * a->pitch / 4;
        const auto* row_b = static_cast<const uint32_t*>(b->pixels) + (y + dy) * b->pitch / 4;
        for (int dx = -4; dx <= 4; ++dx) ASSERT_EQ(row_a[x + dx], row_b[x + dx]) << dx << ", " << dy;
    }
}

TEST_F(ComputerTest, TheFileCloudGrowsAloneAndGoesWithTheRisingScreen) {
    open_day(0);
    global().item_picked.emit(content_item());
    Hologram* cloud = prop().get_holo();
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(cloud->is_in_group(Hologram::GROUP));
    EXPECT_EQ(cloud->get_text().get_parsed_text(), "File uploaded to the computer");
    harness->frame();
    EXPECT_TRUE(playing(Hologram::SHOW_SOUND.value()));
    // Caught one frame in, while the cloud is still growing towards full scale.
    EXPECT_LT(cloud->get_scale().x, 1);
    harness->advance(Hologram::GROW_SECONDS + 0.05);
    EXPECT_EQ(cloud->get_scale(), engine::Vec2(1, 1));
    // A second upload replaces it at once: one cloud in the holder.
    global().item_picked.emit(content_item());
    harness->frame();
    // The frame lets the replaced cloud be freed. Two children would mean that the uploads pile
    // up.
    EXPECT_EQ(prop().get_holo_pos().get_child_count(), 1u);
    EXPECT_NE(prop().get_holo(), nullptr);
    computer().show_computer();
    // No frame is run after showing the computer, so the cloud is dropped at once instead of
    // shrinking away.
    EXPECT_EQ(prop().get_holo(), nullptr);
}

TEST_F(ComputerTest, AClickOnTheCloudShrinksItAway) {
    open_day(0);
    global().item_picked.emit(content_item());
    harness->advance(Hologram::GROW_SECONDS + 0.05);
    // The node frees itself once shrunk, so it is held by a reference that turns false at that
    // point.
    const engine::NodeRef<Hologram> cloud = prop().get_holo()->ref<Hologram>();
    harness->click_node(&cloud->get_text());
    EXPECT_TRUE(cloud->is_hiding());
    harness->frame();
    EXPECT_TRUE(playing(Hologram::HIDE_SOUND.value()));
    harness->advance(Hologram::GROW_SECONDS + 0.05);
    EXPECT_FALSE(cloud);
}

TEST_F(ComputerTest, AVerdictCloudGoesAfterFiveSecondsUnlessReplaced) {
    open_day(0);
    prop().show_verdict("[wave]CAUSE_CORRECT");
    const engine::NodeRef<Hologram> verdict = prop().get_holo()->ref<Hologram>();
    // Checked 0.1 s before the limit and then, with 0.2 s more, 0.1 s after it.
    harness->advance(ComputerTool::VERDICT_SECONDS - 0.1);
    EXPECT_FALSE(verdict->is_hiding());
    harness->advance(0.2);
    EXPECT_TRUE(verdict->is_hiding());
    // The verdict has been shrinking since the limit passed, so this wait is enough to see it
    // freed.
    harness->advance(Hologram::GROW_SECONDS);
    EXPECT_FALSE(verdict);
    // An upload replaces a verdict at once; the verdict's dismissal then passes it by.
    prop().show_verdict("[wave]CAUSE_CORRECT");
    global().item_picked.emit(content_item());
    const engine::NodeRef<Hologram> file = prop().get_holo()->ref<Hologram>();
    // Waits past the moment the replaced verdict was due to go. Its dismissal has to hold on to
    // its own cloud and not to whichever one is in the holder.
    harness->advance(ComputerTool::VERDICT_SECONDS + 0.1);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->is_hiding());
}

TEST_F(ComputerTest, ThePropLightsItsCaptionAndTheCursorUnderThePointer) {
    open_day(0);
    const engine::Vec2 middle = prop().get_global_rect().center();
    harness->mouse_move(middle);
    EXPECT_EQ(prop().get_caption().get_font_color(), engine::Color::hex(ComputerTool::CAPTION_HOVER_COLOR));
    EXPECT_EQ(harness->router().get_cursor(), "hover.png");
    // A point off the prop; both the caption's colour and the cursor must go back.
    harness->mouse_move({960, 100});
    EXPECT_EQ(prop().get_caption().get_font_color(), engine::Color::hex(ComputerTool::CAPTION_COLOR));
    EXPECT_EQ(harness->router().get_cursor(), "mouse.png");
}

TEST_F(ComputerTest, PressingARowChoosesItsFindingAsTheCauseAndPressesItAlone) {
    open_day(4);
    bring_body();
    // Takes findings from the body itself, because the chosen cause is compared with them by
    // address. Two are needed to see the choice move.
    const BodyParams& body = *level().level->body;
    ASSERT_GE(body.damaged_limbs.size(), 2u);
    const Damaged* first = body.damaged_limbs[0].get();
    const Damaged* second = body.damaged_limbs[1].get();
    Limb& torso = limb_of_body(LimbParams::LIMBS::TORSO_1);
    for (const Damaged* found : {first, second}) computer().add_analyzed_data(&torso, "", "finding", found);
    computer().show_computer();
    // The screen has to be fully up before its rows can be clicked where they stand.
    harness->advance(0.5);
    const auto rows = group(99).get_entry_list();
    auto& first_row = dynamic_cast<DiagnosticUnit&>(*rows.at(0));
    auto& second_row = dynamic_cast<DiagnosticUnit&>(*rows.at(1));
    // First, second, then first again: a row already chosen once must take the choice back, and
    // the other must be released each time.
    for (DiagnosticUnit* row : {&first_row, &second_row, &first_row}) {
        harness->click_node(row);
        harness->frame();
        EXPECT_EQ(answers()->cause.get(), row->scanned_data);
        EXPECT_EQ(first_row.is_pressed(), row == &first_row);
        EXPECT_EQ(second_row.is_pressed(), row == &second_row);
    }
    // A row of the chosen cause listed again (the next list of the same body) comes pressed.
    computer().add_analyzed_data(&torso, "", "finding", first);
    // Listing the same finding again adds a third row rather than reusing the first, and the new
    // row takes its pressed state from the stored cause.
    EXPECT_TRUE(dynamic_cast<DiagnosticUnit&>(*group(99).get_entry_list().at(2)).is_pressed());
}

TEST_F(ComputerTest, TheSecondDaysHintComesWithTheFirstFindingAndGoesWithTheBody) {
    // Days count from 0, so 1 is the second day; day 3 shows that the hint keeps away on another.
    for (int day : {1, 3}) {
        open_day(day);
        bring_body();
        Limb& limb = dynamic_cast<Limb&>(*harness->tree().get_first_node_in_group("limbs"));
        EXPECT_FALSE(diagnostic().get_hint().is_visible()) << day;
        // A null finding is enough to bring the hint, so the first entry counts even when it
        // reports no damage.
        computer().add_analyzed_data(&limb, "", "", nullptr);
        EXPECT_EQ(diagnostic().get_hint().is_visible(), day == Diagnostic::TUTORIAL_DAY) << day;
        global().level_finished.emit();
        EXPECT_FALSE(diagnostic().get_hint().is_visible()) << day;
    }
}

}  // namespace
