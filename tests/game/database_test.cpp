// The computer's database: which species the filters leave and in what order, the
// invariants of the player's verifications, and the tab on a working day (a body's
// arrival resetting the filters, verifying by the check box, the harm detail by day).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "engine/ui/option_button.h"
#include "engine/ui/texture_rect.h"
#include "game/body/body.h"
#include "game/computer/computer.h"
#include "game/computer/database/damages_section.h"
#include "game/computer/database/datapad.h"
#include "game/computer/database/datapad_race_label.h"
#include "game/computer/database/race_filter.h"
#include "game/computer/database/races_section.h"
#include "game/computer/database/skins_section.h"
#include "game/computer/database/verified_aliens.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;
using RACES = AlienParams::RACES;
using COLOR = AlienParams::COLOR;

namespace {

// Four made-up species, enough to tell every filter and the order apart.
std::map<RACES, AlienParams> small_catalogue() {
    // The limb filter looks at how many limbs there are, so one limb repeated is enough to set the
    // count.
    const auto species = [](RACES race, COLOR color, AlienParams::HEIGHT height, int limbs) {
        AlienParams out;
        out.race = race;
        out.color = color;
        out.height = height;
        out.limbs.assign(size_t(limbs), LimbParams::LIMBS::TORSO_1);
        return std::pair{race, out};
    };
    using H = AlienParams::HEIGHT;
    return {species(RACES::NARL, COLOR::RED, H::SHORT, 4), species(RACES::CYTHERON, COLOR::RED, H::LONG, 4),
            species(RACES::DELTARI, COLOR::GREEN, H::LONG, 3), species(RACES::ZATHORN, COLOR::RED, H::SHORT, 2)};
}

std::vector<RACES> races_of(const std::vector<const AlienParams*>& list) {
    std::vector<RACES> out;
    for (const AlienParams* race : list) out.push_back(race->race);
    return out;
}

TEST(RaceFilterTest, FiltersLeaveOnlyWhatMatchesEveryFilterOnByName) {
    struct Case {
        const char* what;
        // In order: colour, height and number of limbs. Colour and height hold the enum's value as
        // an int, and -1 switches a filter off.
        RaceFilter filter;
        std::vector<RACES> expected;
    };
    // The red cases narrow step by step: red alone leaves three species, four limbs drops ZATHORN
    // with its two, and short drops CYTHERON, which is long. The last case shows that an empty
    // list is a valid result.
    const Case cases[] = {
        {"all off", {}, {RACES::CYTHERON, RACES::DELTARI, RACES::NARL, RACES::ZATHORN}},
        {"red", {int(COLOR::RED), -1, -1}, {RACES::CYTHERON, RACES::NARL, RACES::ZATHORN}},
        {"red with four limbs", {int(COLOR::RED), -1, 4}, {RACES::CYTHERON, RACES::NARL}},
        {"red, short, four limbs", {int(COLOR::RED), int(AlienParams::HEIGHT::SHORT), 4}, {RACES::NARL}},
        {"long", {-1, int(AlienParams::HEIGHT::LONG), -1}, {RACES::CYTHERON, RACES::DELTARI}},
        {"green with four limbs", {int(COLOR::GREEN), -1, 4}, {}},
    };
    const auto catalogue = small_catalogue();
    for (const Case& c : cases)
        EXPECT_EQ(races_of(update_race_array(catalogue, c.filter, {}, std::nullopt)), c.expected) << c.what;
}

// An entry maps the species the player chose to the true species of the body it was chosen for. It
// leads only when that value is the body on the table: ZATHORN verified for NARL comes first for a
// NARL body although its name sorts last, while verified for DELTARI it stays in its place and
// CYTHERON leads.
TEST(RaceFilterTest, TheSpeciesVerifiedForTheBodysTrueSpeciesComesFirst) {
    struct Case {
        const char* what;
        VerifiedAliens verified;
        std::optional<RACES> body;
        RACES first;
    };
    const Case cases[] = {
        {"verified for the body", {{int(RACES::ZATHORN), int(RACES::NARL)}}, RACES::NARL, RACES::ZATHORN},
        {"verified for another species", {{int(RACES::ZATHORN), int(RACES::DELTARI)}}, RACES::NARL, RACES::CYTHERON},
        {"no body on the table", {{int(RACES::ZATHORN), int(RACES::NARL)}}, std::nullopt, RACES::CYTHERON},
    };
    const auto catalogue = small_catalogue();
    // With every filter off all four species remain, so front() has an element to return.
    for (const Case& c : cases)
        EXPECT_EQ(update_race_array(catalogue, {}, c.verified, c.body).front()->race, c.first) << c.what;
}

// Keys are the chosen species and values the true ones, and neither may repeat. Verifying NARL and
// then ZATHORN for a DELTARI body must therefore remove the NARL entry, while verifying NARL again
// for another body only overwrites its value.
TEST(VerifiedAliensTest, AKeyOnceAndAValueOnce) {
    struct Step {
        bool verify;
        RACES race;
        // Used only when verifying; taking back needs the species alone.
        std::optional<RACES> body;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        VerifiedAliens expected;
    };
    const Case cases[] = {
        {"a verification", {{true, RACES::NARL, RACES::NARL}}, {{int(RACES::NARL), int(RACES::NARL)}}},
        {"another species for the same body moves it",
         {{true, RACES::NARL, RACES::DELTARI}, {true, RACES::ZATHORN, RACES::DELTARI}},
         {{int(RACES::ZATHORN), int(RACES::DELTARI)}}},
        {"the same species for another body moves its value",
         {{true, RACES::NARL, RACES::NARL}, {true, RACES::NARL, RACES::DELTARI}},
         {{int(RACES::NARL), int(RACES::DELTARI)}}},
        {"two species for two bodies",
         {{true, RACES::NARL, RACES::NARL}, {true, RACES::ZATHORN, RACES::DELTARI}},
         {{int(RACES::NARL), int(RACES::NARL)}, {int(RACES::ZATHORN), int(RACES::DELTARI)}}},
        {"without a body nothing", {{true, RACES::NARL, std::nullopt}}, {}},
        {"taking back works without a body",
         {{true, RACES::NARL, RACES::NARL}, {false, RACES::NARL, std::nullopt}},
         {}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty map, and its steps build on one another.
        VerifiedAliens verified;
        for (const Step& step : c.steps)
            if (step.verify)
                verify_alien(verified, step.race, step.body);
            else
                unverify_alien(verified, step.race);
        EXPECT_EQ(verified, c.expected) << c.what;
    }
}

// A test calls open_day first, then bring_body if it needs a true species to verify against. Rows
// are looked up anew after a filter change, because the list is rebuilt and an older row pointer
// may no longer be valid.
struct DatabaseTest : WorkdayWorld {
    Datapad& database() {
        // Casting to a reference throws if the tab holds another kind of panel, so a wrong tab
        // cannot pass as a null.
        return dynamic_cast<Datapad&>(level().get_computer().get_tab_panel(Computer::TOP_TABS::DATABASE));
    }
    RacesSection& races() { return database().get_races(); }
    void open_day(int day) {
        start(day);
        // The small margin takes the clock past the end of the slide before a test presses
        // anything.
        harness->advance(Computer::SLIDE_SECONDS + 0.05);
    }
    // Emitting the lever's signal stands in for pulling it, and two seconds give the body time to
    // arrive. A failed ASSERT leaves only this helper, not the test that called it.
    void bring_body() {
        global().lever_pressed.emit();
        harness->advance(2);
        ASSERT_TRUE(level().BODY);
    }
    RACES body_race() { return level().get_current_body()->alien; }
    // Null when the current filters leave the species out of the list.
    DatapadRaceLabel* row_of(RACES race) {
        for (DatapadRaceLabel* row : races().get_rows())
            if (row->race_data->race == race) return row;
        return nullptr;
    }
    // Presses the species' row and then the check box, as the player does.
    void verify(RACES race) {
        DatapadRaceLabel* row = row_of(race);
        ASSERT_TRUE(row);
        row->press();
        races().get_verified().press();
    }
};

TEST_F(DatabaseTest, TheCheckBoxWaitsForTheFirstBodyAndAVerifiedSpeciesLeadsForItsTrueSpecies) {
    open_day(3);
    // A row is chosen first, so the missing body is what keeps the check box from verifying.
    races().get_rows().front()->press();
    races().get_verified().press();
    EXPECT_TRUE(manager().VERIFIED_ALIENS.empty()) << "disabled before the first body";

    bring_body();
    const RACES truth = body_race();
    // Always a species other than the true one, so the key and the value of the new entry can be
    // told apart.
    const RACES other = truth == RACES::ZATHORN ? RACES::NARL : RACES::ZATHORN;
    verify(other);
    EXPECT_EQ(manager().VERIFIED_ALIENS, (VerifiedAliens{{int(other), int(truth)}}));
    EXPECT_TRUE(row_of(other)->is_verified());
    EXPECT_TRUE(races().get_picture().is_visible()) << "the photo of the body's true species";

    // A filter change rebuilds the list: the verified species leads, lit for the body.
    races().filter.weight = int(Data::of(harness->tree()).ALIENS.at(other).limbs.size());
    races().update_race_array();
    ASSERT_FALSE(races().get_rows().empty());
    EXPECT_EQ(races().get_rows().front()->race_data->race, other);
    EXPECT_TRUE(races().get_rows().front()->is_current());
    EXPECT_EQ(races().get_rows().front()->get_text_color(), engine::Color::hex(DatapadRaceLabel::CURRENT_COLOR));

    // Verifying another species for the same true species takes the mark away from the first.
    races().reset_filter();
    verify(truth);
    EXPECT_EQ(manager().VERIFIED_ALIENS, (VerifiedAliens{{int(truth), int(truth)}}));
    ASSERT_TRUE(row_of(other));
    EXPECT_FALSE(row_of(other)->is_verified());
    EXPECT_TRUE(row_of(truth)->is_verified());
}

TEST_F(DatabaseTest, ABodysArrivalSwitchesEveryFilterOff) {
    open_day(3);
    // The button's selection and the filter's field are set separately, so the arrival has to put
    // both back: the selection to 0 and the field to -1.
    races().get_color_filter().select(1);
    races().filter.color = 1;
    races().update_race_array();
    const size_t filtered = races().get_rows().size();
    bring_body();
    EXPECT_EQ(races().filter.color, -1);
    EXPECT_EQ(races().get_color_filter().get_selected(), 0);
    // Strictly more rows than before, so the colour chosen above must really have hidden some
    // species.
    EXPECT_GT(races().get_rows().size(), filtered);
    EXPECT_EQ(races().get_rows().size(), Data::of(harness->tree()).ALIENS.size());
}

TEST_F(DatabaseTest, AHarmsLethalityShowsFromTheSecondDay) {
    // Days count from 0, so day 1 is the second day.
    for (const auto& [day, shown] : {std::pair{0, false}, std::pair{1, true}}) {
        // Null on the first pass. On the second, the world of day 0 is torn down before the
        // content is loaded again and the next day is opened.
        if (harness) {
            engine::FaultLog log;
            harness.reset();
            content = load_game_content(engine::ContentPaths(XENOPSY_CONTENT_DIR), log);
        }
        open_day(day);
        DamagesSection& harms = database().get_damages();
        ASSERT_FALSE(harms.get_buttons().empty());
        harms.get_buttons().front()->press();
        // The details open on both days; only the condition within them depends on the day.
        EXPECT_TRUE(harms.get_details().is_visible());
        EXPECT_EQ(harms.is_condition_shown(), shown) << "day " << day;
    }
}

TEST_F(DatabaseTest, SkinsAreListedByNameAndASkinWithoutResistancesSaysSo) {
    // Changed before open_day, so that the day starts with a skin that has no resistances.
    content.catalogue.SKINS.at(SkinParams::SKINS::SLIME).resist.clear();
    open_day(2);
    SkinsSection& skins = database().get_skins();
    std::vector<std::string> names;
    for (engine::Button* button : skins.get_buttons()) names.push_back(button->get_text());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Sorted names alone could hide a missing skin, so the count is compared as well.
    EXPECT_EQ(names.size(), Data::of(harness->tree()).SKINS.size());
    // Lines queued for deletion can still be children, so they are skipped; otherwise the previous
    // skin's lines would be counted with the new ones.
    const auto resist_lines = [&] {
        std::vector<std::string> out;
        for (const auto& line : skins.get_resist().get_children())
            if (!line->is_queued_for_deletion()) out.push_back(dynamic_cast<engine::Label&>(*line).get_text());
        return out;
    };
    for (engine::Button* button : skins.get_buttons())
        if (button->get_text() == "SLIME") button->press();
    harness->frame();
    EXPECT_EQ(resist_lines(), std::vector<std::string>{"-"});
    for (engine::Button* button : skins.get_buttons())
        if (button->get_text() == "ROCK") button->press();
    harness->frame();
    // One line for each resistance, which also shows that the dash of the skin before it has gone.
    EXPECT_EQ(resist_lines().size(), Data::of(harness->tree()).SKINS.at(SkinParams::SKINS::ROCK).resist.size());
}

}  // namespace
