// The generator in the running game: whole levels whose body shows what their case
// says, the same level again from the same seed, the case drawn from the body on the
// table, and bodies made for levels the content left without one before they are built.

#include "game/singletons/level_generator.h"

#include <string>
#include <vector>

#include "game/body/body.h"
#include "game/records/body_check.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

using R = AlienParams::RACES;

// Everything a level holds, written out, to compare two levels.
std::string describe(const LevelParams& level) {
    // The real case and the decoys are written out by the same function, so a change in any of
    // them changes the text.
    auto of_case = [](const CaseParams& made) {
        return made.name + "/" + std::string(enum_name(made.race)) + "/" + std::to_string(made.age) + "/" +
               std::string(enum_name(made.occupation)) + "/" + std::to_string(made.lost_date) + "/" +
               std::string(enum_name(made.feature)) + "@" + std::string(enum_name(made.feature_limb)) + " ";
    };
    // Needs a level that has both a case and a body, since both are dereferenced without a check.
    std::string text = of_case(*level.case_);
    for (const auto& decoy : level.case_pool) text += of_case(*decoy);
    const BodyParams& body = *level.body;
    text += std::string(enum_name(body.alien)) + ":";
    for (const auto& harm : body.damaged_limbs)
        text += std::string(enum_name(harm->limb)) + "=" + std::string(enum_name(harm->damage)) + " ";
    for (const auto& harm : body.damaged_organs)
        text += std::string(enum_name(harm->organ)) + std::to_string(harm->number) + " ";
    for (const auto& [limb, feature] : body.features) text += std::string(enum_name(feature)) + " ";
    for (auto limb : body.dirt) text += std::string(enum_name(limb)) + " ";
    return text + std::string(enum_name(body.occupation));
}

struct LevelGeneratorTest : WorkdayWorld {
    // Both accessors look the singleton up on each call, so they follow the harness when a test
    // starts the world again in a loop.
    LevelGenerator& generator() { return LevelGenerator::of(harness->tree()); }
    const Catalogue& data() { return Data::of(harness->tree()); }
    // Lets the first body of the day come to the table.
    void first_body() {
        global().lever_pressed.emit();
        // At 60 frames a second this gives the table two seconds to bring the body in after the
        // lever.
        frames(120);
    }
};

}  // namespace

TEST_F(LevelGeneratorTest, TheSameSeedMakesTheSameLevel) {
    std::vector<std::string> made;
    // The two runs with seed 5 must agree. Seed 6 shows that the text really depends on the seed
    // and is not the same for every level.
    for (uint64_t seed : {5u, 5u, 6u}) {
        // Prepares the fixture again by hand, so that each round starts a new world and no draw
        // from an earlier round carries over.
        SetUp();
        start(3, seed);
        frames(1);
        made.push_back(describe(generator().create_level(data().DAYS.at(3).day_aliens, 3)));
    }
    EXPECT_EQ(made[0], made[1]);
    EXPECT_NE(made[0], made[2]);
}

TEST_F(LevelGeneratorTest, AGeneratedLevelsBodyShowsWhatItsCaseSays) {
    start(4);
    frames(1);
    const std::vector<R> pool = data().DAYS.at(4).day_aliens;
    for (int day : {4, 5}) {
        // Levels are drawn at random, so each day gets 40 of them to cover many combinations; the
        // trace names the day and number of one that fails.
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE("day " + std::to_string(day) + ", level " + std::to_string(i));
            const LevelParams level = generator().create_level(pool, day);
            // Asserted because describe() and the checks below dereference all three.
            ASSERT_TRUE(level.case_ && level.body && level.report);
            // The generator keeps the level it hands out in NEW_LEVEL, and the two must tell the
            // same story.
            EXPECT_EQ(describe(level), describe(generator().NEW_LEVEL));
            // The report comes empty: neither the identity nor the cause is filled in ahead of the
            // player.
            EXPECT_FALSE(level.report->identity || level.report->cause);
            EXPECT_EQ(level.case_pool.size(), size_t(LevelGenerator::CASES_NUMBER));
            const CaseParams& made = *level.case_;
            const BodyParams& body = *level.body;
            EXPECT_NE(std::find(pool.begin(), pool.end(), made.race), pool.end());
            EXPECT_EQ(body.alien, made.race);
            EXPECT_EQ(body.occupation, made.occupation);
            // For a case with a feature, the body carries exactly that one, on the limb the case
            // names. A case without one sets no demand here.
            if (made.feature != FeatureParams::TYPES::NONE) {
                EXPECT_EQ(body.features,
                          (std::map<LimbParams::LIMBS, FeatureParams::TYPES>{{made.feature_limb, made.feature}}));
            }
            // Bodies made for day 5 have no damaged limbs, so the round ends here; the lines below
            // index the first damage and would read past an empty list.
            if (day == 5) {
                EXPECT_TRUE(body.damaged_limbs.empty());
                continue;
            }
            ASSERT_EQ(body.damaged_limbs.size(), 1u);
            // The age of the damage on the body has to match the date the case gives, or the
            // player would be shown a contradiction.
            EXPECT_EQ(int(body.damaged_limbs[0]->how_long), made.lost_date);
            engine::FaultLog log;
            check_body(body, data(), "generated", "body", log);
            EXPECT_TRUE(log.empty()) << log.faults().front().line();
        }
    }
}

TEST_F(LevelGeneratorTest, ACaseTakesTheFeatureAndJobTheBodyOnTheTableGaveItself) {
    // Set before start(), so that the world is built with features and occupations allowed from
    // day 0, the day this test plays.
    content.tuning.feature_from_day = 0;
    content.tuning.occupation_from_day = 0;
    start(0);
    first_body();
    const Body* body = level().BODY.get();
    ASSERT_TRUE(body);
    // Asks for a case with only the species given: the feature map is empty and the occupation is
    // NONE. What the case ends up with must therefore come from the body lying on the table.
    const auto made = generator().create_case({.avail_aliens = std::vector{body->body_resource->alien},
                                               .features = CaseArgs::FeatureMap{},
                                               .occupation = CaseParams::OCCUPATIONS::NONE});
    EXPECT_EQ(made->feature, body->r_feature);
    EXPECT_EQ(made->feature_limb, body->r_limb);
    EXPECT_EQ(made->occupation, body->r_occup);
    // Without this, the equality above would also hold if neither the body nor the case had an
    // occupation.
    EXPECT_NE(made->occupation, CaseParams::OCCUPATIONS::NONE);
}

TEST_F(LevelGeneratorTest, ALevelWithoutABodyGetsOneBeforeItsTableComesIn) {
    struct Case {
        const char* what;
        std::vector<R> day_aliens;
        R case_race;
        std::vector<R> expected;
    };
    // In the second case XELVAX is not among the day's species, so a body drawn from the day's
    // list could not pass by chance.
    const std::vector<Case> cases = {
        {"of one of today's species", {R::NARL, R::DROQEEN}, R::NONE, {R::NARL, R::DROQEEN}},
        {"of the species its own case names", {R::NARL, R::DROQEEN}, R::XELVAX, {R::XELVAX}},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            SetUp();
            DayParams day = day_of(1);
            day.day_aliens = c.day_aliens;
            // Has no body in either case. With R::NONE it has no case either, and the level must
            // later still have none.
            LevelParams bodiless;
            if (c.case_race != R::NONE) {
                auto authored = std::make_shared<CaseParams>();
                authored->race = c.case_race;
                authored->name = "Ubrecht Stonevale";
                bodiless.case_ = authored;
            }
            // A single level under key 0, the key that RANDOM_LEVELS is asked for further down.
            day.levels = {{0, bodiless}};
            content.catalogue.DAYS.at(2) = day;
            start(2, seed);
            const BodyParams* seen = nullptr;
            // Connected before the lever is pressed, because the signal is sent while the body
            // comes in. It notes the body the level has at that very moment, so one made later
            // would leave the pointer null.
            global().level_started.connect([&] { seen = level().level->body.get(); });
            first_body();
            ASSERT_TRUE(seen) << "the level starts with its body";
            ASSERT_TRUE(level().BODY);
            // Compares addresses, not contents: the body on the table must be the very one the
            // level started with, not a second one made afterwards.
            EXPECT_EQ(level().BODY->body_resource.get(), seen);
            EXPECT_EQ(level().RANDOM_LEVELS.at(0), level().level);
            EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), seen->alien), c.expected.end());
            // Filling in the body leaves the case alone, whether it is the authored one or null.
            EXPECT_EQ(level().level->case_, bodiless.case_);
            // The body went into the level being played, so the catalogue's entry can serve again
            // without a leftover body.
            EXPECT_FALSE(data().DAYS.at(2).levels.at(0).body) << "the content's level stays as loaded";
            engine::FaultLog log;
            check_body(*seen, data(), "generated", "body", log);
            EXPECT_TRUE(log.empty());
        }
}

TEST_F(LevelGeneratorTest, PopulateDayFillsOnlyADayWithoutLevels) {
    content.catalogue.DAYS.at(1) = day_of(0);
    content.catalogue.DAYS.at(1).day_aliens = {R::NARL, R::CYTHERON};
    start(1);
    frames(1);
    level().populate_day();
    ASSERT_EQ(level().current_day->levels.size(), size_t(LevelScreen::POPULATED_LEVELS));
    EXPECT_EQ(level().RANDOM_LEVELS.size(), size_t(LevelScreen::POPULATED_LEVELS));
    int key = 0;
    for (const auto& [at, made] : level().current_day->levels) {
        // The keys must run 0, 1, 2 and on without a gap, since the map is walked in sorted order.
        EXPECT_EQ(at, key++);
        EXPECT_TRUE(made.body && made.case_ && made.report);
        EXPECT_EQ(made.case_pool.size(), size_t(LevelGenerator::CASES_NUMBER));
    }
    // A day with levels is left alone.
    const DayParams* filled = level().current_day;
    // The day now has levels, so a second call must change nothing; the pointer would differ if
    // another day had been put in its place.
    level().populate_day();
    EXPECT_EQ(level().current_day, filled);
    // Plays on from the filled day, to show that its first level can bring a body to the table.
    first_body();
    EXPECT_TRUE(level().BODY);
}
