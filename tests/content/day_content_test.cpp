/*
 * Writes a small day file into a scratch copy of the shipped catalogue, edits its text, and checks
 * which faults loading and checking report. PlantedDay supplies the sound day and a check() that
 * runs the catalogue loader, the day loader and the day check over one FaultLog. The tests then
 * look in that log for a file, a field and part of a problem text, or look at the loaded records
 * themselves. The last test works on PlantedContent directly, as it compares the catalogue with
 * the body layouts and needs no day.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/generator/day_check.h"
#include "game/records/body_layout_check.h"
#include "game/records/catalogue_loader.h"
#include "game/records/day_loader.h"
#include "planted_content.h"

using namespace xenopsy;
namespace fs = std::filesystem;

namespace {

// A sound day of two bodies: a DROQEEN shot through the heart, with a frostbite on an
// arm and a bullet its rock skin stopped, named in advance; and a frozen NARL.
constexpr const char* SOUND_DAY = R"({
  "day_aliens": ["NARL", "DROQEEN"], "case_race": true,
  "levels": [
    {"case": {"race": "DROQEEN", "name": "Abrevo Vexley"},
     "report": {"identity": "Abrevo Vexley", "cause": "shot"},
     "body": {"alien": "DROQEEN",
       "damaged_limbs": [
         {"id": "shot", "limb": "TORSO_1", "damage": "LASER_SHOT", "is_cause": true},
         {"limb": "ARM_1", "damage": "FROSTBITTEN", "why_not": "NON_VITAL_NON_LETHAL"},
         {"limb": "LEG_1", "damage": "METAL_SHOT", "why_not": "RESISTANCE"}],
       "damaged_organs": [{"organ": "Kardon", "damage": "LASER_SHOT"}]}},
    {"body": {"alien": "NARL",
       "damaged_limbs": [{"id": "frost", "limb": "TORSO_1", "damage": "FROSTBITTEN", "is_cause": true}]}}
  ]
})";

// SetUp doubles as a reset: gtest calls it once before the test body, and the table tests call it
// again for each row so that no edit carries over to the next.
struct PlantedDay : PlantedContent {
    void SetUp() override {
        // copy_in deletes the whole scratch root first, so it has to come before the day file is
        // written.
        copy_in({"catalogue"});
        fs::create_directories(root / "days");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before anything reads or edits it.
        std::ofstream(root / "days/day_00.json") << SOUND_DAY;
    }
    // Loads the scratch copy and checks its days.
    engine::FaultLog check(Catalogue& catalogue) {
        // One log collects the faults of all three steps, so an empty log means that the copied
        // catalogue loaded without faults too, not just the day.
        engine::FaultLog log;
        const engine::ContentPaths paths(root);
        // The order matters: the days are loaded into the catalogue filled here, and check_days
        // then reads both from it.
        load_catalogue(paths, catalogue, log);
        load_days(paths, catalogue, log);
        check_days(catalogue, GameTuning{}, log);
        return log;
    }
    // For tests that need only the faults. The catalogue ends with this call, so a test that looks
    // at loaded records passes its own to the other overload.
    engine::FaultLog check() {
        Catalogue catalogue;
        return check(catalogue);
    }
};

// One body more than a day may have.
std::string many_levels() {
    // Builds the inside of a JSON array. The comma goes before each element but the first, so the
    // text ends without one, and a caller that puts it ahead of other levels adds its own. Planted
    // before the two bodies of SOUND_DAY, it makes a day of MAX_DAY_LEVELS + 3.
    std::string levels;
    for (int i = 0; i < MAX_DAY_LEVELS + 1; ++i)
        levels +=
            std::string(i ? "," : "") +
            R"({"body": {"alien": "NARL", "damaged_limbs": [{"limb": "TORSO_1", "damage": "FROSTBITTEN", "is_cause": true}]}})";
    return levels;
}

// One edit and the fault it must cause. `from` is matched as literal text, spaces included, and
// only its first occurrence is replaced; an empty `to` deletes it. `field` must equal the reported
// field exactly, while `problem` need only occur somewhere in the reported text.
struct DayPlant {
    std::string from, to, field, problem;
};

}  // namespace

TEST_F(PlantedDay, ASoundDayLoadsWithItsReportOnItsOwnRecords) {
    Catalogue catalogue;
    const engine::FaultLog log = check(catalogue);
    // These are ASSERTs because the lines below index into the day and its levels, which a failed
    // load would leave empty.
    ASSERT_TRUE(log.empty()) << describe(log);
    ASSERT_EQ(catalogue.DAYS.size(), 1u);
    const DayParams& day = catalogue.DAYS[0];
    ASSERT_EQ(day.levels.size(), 2u);
    EXPECT_TRUE(day.random_order) << "the default";
    EXPECT_TRUE(day.items);
    const LevelParams& level = day.levels.at(0);
    ASSERT_TRUE(level.report && level.report->cause && level.report->identity);
    // The report gives the cause as "shot", the id of the first limb harm. Comparing the pointers,
    // not the contents, shows that the id was resolved to that very record.
    EXPECT_EQ(level.report->cause, level.body->damaged_limbs[0]) << "the body's own record, not a copy";
    EXPECT_EQ(level.report->identity, level.case_);
    // A copy of the level still names the same records.
    const LevelParams copy = level;
    EXPECT_EQ(copy.report->cause.get(), level.body->damaged_limbs[0].get());
    // SOUND_DAY gives the Kardon no number and the METAL_SHOT on LEG_1 no how_long, so these two
    // lines pin what the loader fills in for absent keys.
    EXPECT_EQ(level.body->damaged_organs[0]->number, 1) << "the default";
    EXPECT_EQ(level.body->damaged_limbs[2]->how_long, Damaged::TIME::LESS_DAY);
}

TEST_F(PlantedDay, EachFaultIsNamedWithItsField) {
    // The whole text of the NARL's only harm, exactly as SOUND_DAY has it, so that a row can swap
    // the record or append others after it. Change both together.
    const std::string frost_cause = R"({"id": "frost", "limb": "TORSO_1", "damage": "FROSTBITTEN", "is_cause": true})";
    // Each row is applied alone to a fresh SOUND_DAY, so `from` must be long enough for its first
    // match to be the intended one. For example, "LASER_SHOT"} with the closing brace finds the
    // Kardon's harm, because in the limb harm a comma follows the damage. Some rows close an array
    // early and leave their last one open, so that the brackets already in the file finish it: the
    // ZYMOTOX row ends damaged_limbs and opens damaged_organs this way.
    const DayPlant plants[] = {
        // exactly one cause
        {R"("FROSTBITTEN", "is_cause": true})", R"("FROSTBITTEN", "why_not": "MISSED"})", "levels[1].body",
         "has 0 harms marked is_cause"},
        {R"("FROSTBITTEN", "why_not": "NON_VITAL_NON_LETHAL")", R"("FROSTBITTEN", "is_cause": true)", "levels[0].body",
         "has 2 harms marked is_cause"},
        // a resisted harm never kills; a vital-only harm kills on a vital limb; a blow that misses does not
        {R"("FROSTBITTEN", "is_cause": true})", R"("BURNED", "is_cause": true})",
         "levels[1].body.damaged_limbs[0].is_cause", "resists \"BURNED\""},
        {R"("FROSTBITTEN", "why_not": "NON_VITAL_NON_LETHAL")", R"("FROSTBITTEN", "is_cause": true)",
         "levels[0].body.damaged_limbs[1].is_cause", "kills only on a vital limb"},
        {R"("LASER_SHOT", "is_cause": true})", R"("METAL_STABBED", "is_cause": true})",
         "levels[0].body.damaged_limbs[0].is_cause", "reached no organ"},
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})", R"({"organ": "Kardon", "damage": "LASER_SHOT"},
          {"organ": "Enzycore", "damage": "LASER_SHOT", "is_cause": true})",
         "levels[0].body.damaged_organs[1].is_cause", "ENZYCORE is not vital"},
        // organs and limbs exist in the species
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})",
         R"({"organ": "Kardon", "number": 2, "damage": "LASER_SHOT"})", "levels[0].body.damaged_organs[0].number",
         "DROQEEN has no KARDON(2)"},
        {frost_cause, R"({"id": "frost", "limb": "HEAD_1", "damage": "FROSTBITTEN", "is_cause": true})",
         "levels[1].body.damaged_limbs[0].limb", "\"HEAD_1\" is not a limb of NARL"},
        {R"("alien": "NARL",)", R"("alien": "NARL", "dirt": ["TAIL_1"],)", "levels[1].body.dirt[0]",
         "is not a limb of NARL"},
        {R"("alien": "NARL",)", R"("alien": "NARL", "limbs": ["TORSO_1"],)", "levels[1].body.limbs[0]",
         "a loose limb is one the body has SEVERED"},
        // every other limb harm says why not
        {R"(, "why_not": "RESISTANCE")", "", "levels[0].body.damaged_limbs[2].why_not", "say why not"},
        // a preset report names records of its own level
        {R"("cause": "shot")", R"("cause": "frost")", "levels[0].report.cause", "\"frost\" names no harm"},
        {R"("identity": "Abrevo Vexley")", R"("identity": "Zorbe Hexbury")", "levels[0].report.identity",
         "names no case of this level"},
        {R"({"limb": "ARM_1",)", R"({"id": "shot", "limb": "ARM_1",)", "levels[0].body.damaged_limbs[1].id",
         "\"shot\" names another harm"},
        // a day that reveals species draws from two
        {R"(["NARL", "DROQEEN"])", R"(["NARL", "NARL"])", "day_aliens", "at least two"},
        {R"("case_race": true,)", "", "", "no case hint"},
        // organ findings follow the limb harms that reach them
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})",
         R"({"organ": "Kardon", "damage": "LASER_SHOT"}, {"organ": "Urixel", "damage": "METAL_SHOT"})",
         "levels[0].body.damaged_organs[1].damage", "no limb harm that reaches this organ leaves \"METAL_SHOT\""},
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})", R"({"organ": "Enzycore", "damage": "FROSTBITTEN"})",
         "levels[0].body.damaged_limbs[0]", "reaches one organ, and none carries LASER_SHOT"},
        {R"({"limb": "ARM_1",)",
         R"({"limb": "HEAD_1", "damage": "SEVERED", "why_not": "TIME_YOUNGER"}, {"limb": "ARM_1",)",
         "levels[0].body.damaged_limbs[1]", "reaches CEREVON(1), which lacks SEVERED"},
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})",
         R"({"organ": "Kardon", "damage": "LASER_SHOT", "how_long": "TWO_DAYS"})",
         "levels[0].body.damaged_organs[0].how_long", "differs from the limb harm that left \"LASER_SHOT\""},
        // a disease stands in organs it strikes, after its harm, with its substance change
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})",
         R"({"organ": "Kardon", "damage": "LASER_SHOT", "disease": "MORBEXIS"})",
         "levels[0].body.damaged_organs[0].disease", "\"MORBEXIS\" does not strike KARDON"},
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})",
         R"({"organ": "Kardon", "damage": "LASER_SHOT"}, {"organ": "Urixel", "disease": "MORBEXIS"})",
         "levels[0].body.damaged_organs[1].disease", "follows \"METAL_SHOT\", which does not reach this organ"},
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})",
         R"({"organ": "Kardon", "damage": "LASER_SHOT"}, {"organ": "Splora", "disease": "SPLEXA"})",
         "levels[0].body.damaged_liquids", "\"SPLEXA\" leaves \"SUB_LESS_NORM\" of \"Hemoglaze\""},
        {frost_cause, frost_cause + R"(, {"limb": "TORSO_1", "damage": "LASER_SHOT", "why_not": "DUPLICATE"})",
         "levels[1].body.damaged_limbs[1]", "reaches one organ, and none carries LASER_SHOT"},
        {frost_cause, frost_cause + R"(, {"limb": "TORSO_1", "damage": "FROSTBITTEN", "why_not": "DUPLICATE"}],
         "damaged_organs": [{"organ": "Urixel", "damage": "LASER_SHOT"}, {"organ": "Chymor", "disease": "ZYMOTOX"})",
         "levels[1].body.damaged_organs[1].disease", "\"ZYMOTOX\" does not strike CHYMOR"},
        // texts are bounded
        {R"("name": "Abrevo Vexley")", R"("name": ")" + std::string(40000, 'x') + "\"", "levels[0].case.name",
         "more than the 4000"},
        // a day has bodies, not too many, and the tools its duties need
        {R"("levels": [)", R"("levels": [], "unused": [)", "levels", "no bodies"},
        {R"("levels": [)", R"("levels": [)" + many_levels() + ",", "levels", "more than"},
        {R"("case_race": true,)", R"("case_race": true, "locked_tools": ["DAMAGE"],)", "locked_tools",
         "DAMAGE is locked, yet levels[1] has no cause given"},
        {R"("case_race": true,)", R"("case_race": true, "locked_tools": ["TAGS"],)", "locked_tools",
         "TAGS is locked on a day from util_memo_day"},
        // loader faults name the field
        {R"("alien": "NARL",)", R"("alien": "NARL", "items_inside": {"TORSO_1": "lost_sock"},)",
         "levels[1].body.items_inside.TORSO_1", "expected the id of an item"},
        {R"({"organ": "Kardon", "damage": "LASER_SHOT"})", R"({"organ": "Kardon"})",
         "levels[0].body.damaged_organs[0].damage", "a disease, a damage or both"},
        {R"("damage": "LASER_SHOT"})", R"("damage": "LASER_SHOT", "number": 0})",
         "levels[0].body.damaged_organs[0].number", "expected a whole number from 1"},
    };
    for (const DayPlant& plant : plants) {
        SetUp();
        // replace asserts that `from` was found, but that assertion leaves only the helper, so the
        // loop still goes on to the check and to the remaining rows.
        replace("days/day_00.json", plant.from, plant.to);
        const engine::FaultLog log = check();
        // Other faults may stand beside the expected one. Marking the frostbite on ARM_1 as a
        // cause appears in two rows, since it gives both a second cause and a cause off the vital
        // limbs.
        EXPECT_TRUE(has_fault(log, "days/day_00.json", plant.field, plant.problem))
            << "planted " << plant.to << "; got:\n"
            << describe(log);
    }
}

// A level without a body has one generated as it comes in, so the day must say what
// species it is of, and a generated body must be able to die of something.
TEST_F(PlantedDay, ALevelWithoutABodyNeedsSpeciesAGeneratedBodyCanDieOf) {
    // Renaming the key leaves the JSON well formed while the second level no longer has a "body".
    // The match cannot hit the first level, which opens with its case.
    const std::pair<std::string, std::string> no_body = {R"({"body": {"alien": "NARL",)",
                                                         R"({"corpse": {"alien": "NARL",)"};
    // Takes away the day's list of species together with case_race, and puts case_photo in their
    // place as the hint.
    const std::pair<std::string, std::string> no_day_aliens = {
        R"("day_aliens": ["NARL", "DROQEEN"], "case_race": true,)", R"("case_photo": true,)"};
    // Matches the "corpse" key that no_body writes, so it can only be applied after it.
    const std::pair<std::string, std::string> own_case = {
        R"({"corpse":)", R"({"case": {"race": "XELVAX", "name": "Ubrecht Stonevale"}, "corpse":)"};
    // The edits in `plants` are applied in the order listed. `day_file` is both the name the day
    // is loaded under and the file the fault is looked for in.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> plants;
        const char* day_file;
        const char* problem;  // "" for no fault of the level's body
    };
    // The last case changes only the day's number: generated bodies carry no harm from day 5 on,
    // so a level that relies on one has no cause. The days then missing before day_05 are reported
    // under their own file names and do not disturb the lookup.
    const Case cases[] = {
        {"today's species", {no_body}, "days/day_00.json", ""},
        {"nothing to draw from", {no_body, no_day_aliens}, "days/day_00.json", "no species to generate one from"},
        {"its own case's species", {no_body, no_day_aliens, own_case}, "days/day_00.json", ""},
        {"a day without causes", {no_body}, "days/day_05.json", "has no cause of death"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (const auto& [from, to] : c.plants) replace("days/day_00.json", from, to);
        // The rename follows the edits because they open the day under its first name.
        if (std::string(c.day_file) != "days/day_00.json") fs::rename(root / "days/day_00.json", root / c.day_file);
        const engine::FaultLog log = check();
        // An empty problem turns the check round. Since an empty string is found in every text,
        // has_fault then matches whatever is reported on exactly levels[1].body, and the case
        // demands that there be nothing.
        if (*c.problem)
            EXPECT_TRUE(has_fault(log, c.day_file, "levels[1].body", c.problem)) << describe(log);
        else
            EXPECT_FALSE(has_fault(log, c.day_file, "levels[1].body", "")) << describe(log);
    }
}

TEST_F(PlantedDay, DaysAreNumberedFromZeroWithoutGaps) {
    // Days 0 and 2 now exist and day 1 does not. The second file is valid JSON, so it is its name
    // that is at fault.
    fs::copy(root / "days/day_00.json", root / "days/day_02.json");
    std::ofstream(root / "days/monday.json") << "{}";
    Catalogue catalogue;
    const engine::FaultLog log = check(catalogue);
    EXPECT_TRUE(has_fault(log, "days/day_01.json", "", "missing")) << describe(log);
    EXPECT_TRUE(has_fault(log, "days/monday.json", "", "named day_NN.json")) << describe(log);
    // The highest number is 2, so three entries are expected, with day 2 at index 2 and not moved
    // down to fill the gap.
    ASSERT_EQ(catalogue.DAYS.size(), 3u) << "indexed by the day, a gap left empty";
    EXPECT_EQ(catalogue.DAYS[2].levels.size(), 2u);
    EXPECT_TRUE(catalogue.DAYS[1].levels.empty());
}

// Findings name organs by their number among organs of a kind; the body counts them
// limb by limb in its layout's order, so that order must agree with the organ sets.
TEST_F(PlantedContent, OrganNumbersCountAlikeInTheLayoutAndTheOrganSets) {
    copy_in({"catalogue", "layouts/bodies"});
    // Swaps the two legs in the species' organ sets and leaves the layout file alone. The sets now
    // reach the Urixel of LEG_2 first, while the layout keeps its own order of limbs.
    replace("catalogue/aliens.json",
            R"({ "limb": "LEG_1", "organs": ["Urixel"] },
        { "limb": "LEG_2", "organs": ["Urixel"] })",
            R"({ "limb": "LEG_2", "organs": ["Urixel"] },
        { "limb": "LEG_1", "organs": ["Urixel"] })");
    engine::FaultLog log;
    const engine::ContentPaths paths(root);
    Catalogue catalogue;
    load_catalogue(paths, catalogue, log);
    check_body_layouts(catalogue, paths, false, log);
    EXPECT_TRUE(
        has_fault(log, "layouts/bodies/droqeen.json", "limbs", "the limbs holding URIXEL come in another order"))
        << describe(log);
    // The swap moved no Splora, so the fault must be limited to the organ whose order really
    // differs.
    EXPECT_FALSE(has_fault(log, "layouts/bodies/droqeen.json", "limbs", "SPLORA")) << describe(log);
}
