/*
 * Checks over many random seeds how one case is drawn from its arguments and how a pool of decoys
 * is drawn against a correct case. Draws bundles a tiny catalogue, a day, a random source and the
 * context joining them; draws() wraps that context in a new CaseDraws, so a test sets the day, the
 * body and the seed before it asks for a draw. Results are made comparable by seeding the same
 * source with the same number again. The pool tests either total what the decoys share with the
 * correct case or read the error lines captured from stderr.
 */
#include "game/generator/case_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace xenopsy;

namespace {

using R = AlienParams::RACES;
using L = LimbParams::LIMBS;
using F = FeatureParams::TYPES;
using OC = CaseParams::OCCUPATIONS;
using T = Damaged::TIME;

constexpr int SEEDS = 200;

// Three species, two of them with limbs and a lifespan, and three features.
Catalogue small_catalogue() {
    Catalogue data;
    auto add = [&](R race, std::vector<L> limbs, std::pair<int, int> lifespan) {
        AlienParams alien;
        alien.race = race;
        alien.limbs = std::move(limbs);
        alien.lifespan = lifespan;
        data.ALIENS[race] = alien;
    };
    // The species are chosen to make results predictable: NARL has a single limb, so a limb drawn
    // for it can only be TORSO_1, and the lifespan 0 to 0 of PROXXID must give age 0.
    add(R::NARL, {L::TORSO_1}, {200, 210});
    add(R::CYTHERON, {L::TORSO_1, L::HEAD_1, L::ARM_1}, {30, 40});
    add(R::PROXXID, {L::TORSO_1, L::HEAD_1}, {0, 0});
    for (F kind : {F::MOLE, F::SCAR, F::TATTOO}) data.FEATURES[kind].type = kind;
    return data;
}

const std::vector<R> ALL = {R::CYTHERON, R::NARL, R::PROXXID};

// The order of the members matters: context is initialised from data and random, so both must be
// declared before it. It also points at the member day, so later changes to day are seen through
// it, and a Draws should be used where it was built, not copied.
struct Draws {
    Catalogue data = small_catalogue();
    DayParams day;
    engine::Random random{1};
    GenerationContext context{data, random};

    // The default day 6 lies between the two thresholds set below: features, from day 5, are in
    // force, and the body's job, from day 7, is not yet.
    Draws(int current_day = 6) {
        day.day_aliens = ALL;
        context.day = &day;
        context.current_day = current_day;
        context.feature_from_day = 5;
        context.occupation_from_day = 7;
    }
    CaseDraws draws() const { return CaseDraws(context, ALL); }
};

}  // namespace

TEST(CreateCase, EachDetailFollowsItsArgument) {
    struct Case {
        const char* what;
        int day;
        // A function instead of a value, so that every seed gets freshly built arguments.
        std::function<CaseArgs()> args;
        std::function<void(const CaseParams&)> expect;
    };
    const BodyChoices body{F::SCAR, L::HEAD_1, OC::POLICE};
    // An argument left unset is drawn at random. An empty feature map or the job NONE asks for the
    // body's own detail instead, which is given only from its threshold day: SCAR on HEAD_1 from
    // day 5, POLICE from day 7.
    const std::vector<Case> cases = {
        {"species only from the list", 6, [] { return CaseArgs{.avail_aliens = std::vector{R::NARL}}; },
         [](const CaseParams& made) { EXPECT_EQ(made.race, R::NARL); }},
        {"a given time", 6, [] { return CaseArgs{.death_time = T::THREE_DAYS}; },
         [](const CaseParams& made) { EXPECT_EQ(made.lost_date, int(T::THREE_DAYS)); }},
        {"the body's feature from its day", 5, [] { return CaseArgs{.features = CaseArgs::FeatureMap{}}; },
         [](const CaseParams& made) {
             EXPECT_EQ(made.feature, F::SCAR);
             EXPECT_EQ(made.feature_limb, L::HEAD_1);
         }},
        {"no feature before its day", 4, [] { return CaseArgs{.features = CaseArgs::FeatureMap{}}; },
         [](const CaseParams& made) {
             EXPECT_EQ(made.feature, F::NONE);
             EXPECT_EQ(made.feature_limb, L::NONE);
         }},
        {"the last feature of a map", 6,
         [] {
             return CaseArgs{.features = CaseArgs::FeatureMap{{L::TORSO_1, F::MOLE}, {L::ARM_1, F::TATTOO}}};
         },
         [](const CaseParams& made) {
             EXPECT_EQ(made.feature, F::TATTOO);
             EXPECT_EQ(made.feature_limb, L::ARM_1);
         }},
        {"a drawn feature's limb even without a feature", 6,
         [] { return CaseArgs{.avail_aliens = std::vector{R::NARL}}; },
         [](const CaseParams& made) { EXPECT_EQ(made.feature_limb, L::TORSO_1); }},
        {"the body's job from its day", 7, [] { return CaseArgs{.occupation = OC::NONE}; },
         [](const CaseParams& made) { EXPECT_EQ(made.occupation, OC::POLICE); }},
        {"no job before its day", 6, [] { return CaseArgs{.occupation = OC::NONE}; },
         [](const CaseParams& made) { EXPECT_EQ(made.occupation, OC::NONE); }},
        {"a given job", 6, [] { return CaseArgs{.occupation = OC::MILITARY}; },
         [](const CaseParams& made) { EXPECT_EQ(made.occupation, OC::MILITARY); }},
        {"a drawn job is never NONE", 6, [] { return CaseArgs{}; },
         [](const CaseParams& made) { EXPECT_NE(made.occupation, OC::NONE); }},
        {"an age within the lifespan", 6, [] { return CaseArgs{.avail_aliens = std::vector{R::CYTHERON}}; },
         [](const CaseParams& made) {
             EXPECT_GE(made.age, 30);
             EXPECT_LE(made.age, 40);
         }},
        {"age 0 without a lifespan", 6, [] { return CaseArgs{.avail_aliens = std::vector{R::PROXXID}}; },
         [](const CaseParams& made) { EXPECT_EQ(made.age, 0); }},
    };
    for (const Case& c : cases)
        for (int seed = 0; seed < 20; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            Draws world(c.day);
            world.random.seed(uint64_t(seed));
            world.context.body = body;
            // The drawn case is a temporary that lives until the end of this statement, long
            // enough for the check to finish with it.
            c.expect(*world.draws().create_case(c.args()));
        }
}

TEST(CreateCase, APartialCaseOverridesOnlyWhatItSets) {
    CaseParams bare;
    bare.name = "Ubrecht Stonevale";
    CaseParams full = bare;
    // Each value differs from what the arguments below would give, so the result tells which side
    // won: NARL against CYTHERON, 999 outside the lifespan of 30 to 40, TWO_DAYS against LESS_DAY,
    // MOLE against SCAR.
    full.race = R::NARL;
    full.age = 999;
    full.occupation = OC::OFFICIAL;
    full.lost_date = int(T::TWO_DAYS);
    full.feature = F::MOLE;
    for (int seed = 0; seed < 20; ++seed) {
        // Day 7 lets the job NONE in the arguments resolve to the body's HEALTHCARE, which the
        // bare case must leave in place.
        Draws world(7);
        world.context.body.r_occup = OC::HEALTHCARE;
        const CaseArgs args{.avail_aliens = std::vector{R::CYTHERON},
                            .death_time = T::LESS_DAY,
                            .features = CaseArgs::FeatureMap{{L::ARM_1, F::SCAR}},
                            .occupation = OC::NONE};
        CaseArgs with_bare = args;
        // Only a pointer is stored, so bare and full have to outlive the draws made with them.
        with_bare.part_case = &bare;
        CaseArgs with_full = args;
        with_full.part_case = &full;

        // Seeding again before each of the three draws repeats the same random sequence; without
        // it the age of the plain draw could not be compared with the one over the bare case.
        world.random.seed(uint64_t(seed));
        const auto drawn = world.draws().create_case(args);
        world.random.seed(uint64_t(seed));
        const auto over_bare = world.draws().create_case(with_bare);
        world.random.seed(uint64_t(seed));
        const auto over_full = world.draws().create_case(with_full);

        // Age 0 and NONE leave the drawn age and the body's job; the name always wins.
        EXPECT_EQ(over_bare->name, bare.name);
        EXPECT_EQ(over_bare->age, drawn->age);
        EXPECT_EQ(over_bare->occupation, OC::HEALTHCARE);
        EXPECT_EQ(over_bare->race, R::CYTHERON);
        // Species, age and job are taken; time and feature never are.
        EXPECT_EQ(over_full->race, R::NARL);
        EXPECT_EQ(over_full->age, 999);
        EXPECT_EQ(over_full->occupation, OC::OFFICIAL);
        EXPECT_EQ(over_full->lost_date, int(T::LESS_DAY));
        EXPECT_EQ(over_full->feature, F::SCAR);
    }
}

// What the decoys of a pool share with the correct case, over many seeds.
struct PoolRun {
    int decoys = 0;
    int same_species = 0;
    int same_time = 0;
    int same_feature = 0;
    int same_occupation = 0;
    // Decoys equal to the correct case in every revealed detail.
    int copies = 0;
};

TEST(CreateCasePool, DecoysStandApartInWhatTheDayReveals) {
    struct Case {
        const char* what;
        int day;
        std::function<void(DayParams&)> hints;
        // Judged once on the totals of all seeds, since a rule such as "may come" cannot be
        // demanded of a single pool.
        std::function<void(const PoolRun&)> expect;
    };
    // A total of 0 means that the rule held for every decoy of every seed; a total above 0 asks
    // for at least one match. The species rows use the change between day 6, when the body's
    // species may turn up, and day 7, when it may not.
    const std::vector<Case> cases = {
        {"time only: every time differs", 6, [](DayParams& d) { d.case_time = true; },
         [](const PoolRun& run) { EXPECT_EQ(run.same_time, 0); }},
        {"feature only: every feature differs", 6, [](DayParams& d) { d.case_feature = true; },
         [](const PoolRun& run) { EXPECT_EQ(run.same_feature, 0); }},
        {"occupation only: every job differs", 6, [](DayParams& d) { d.case_occupation = true; },
         [](const PoolRun& run) { EXPECT_EQ(run.same_occupation, 0); }},
        {"species on day 7: never the body's", 7, [](DayParams& d) { d.case_race = true; },
         [](const PoolRun& run) { EXPECT_EQ(run.same_species, 0); }},
        {"photo and time on day 8: never the body's", 8,
         [](DayParams& d) {
             d.case_photo = true;
             d.case_time = true;
         },
         [](const PoolRun& run) { EXPECT_EQ(run.same_species, 0); }},
        {"species only on day 6: the body's may come", 6, [](DayParams& d) { d.case_race = true; },
         [](const PoolRun& run) { EXPECT_GT(run.same_species, 0); }},
        {"species and time on day 6: a same-species decoy shows another time", 6,
         [](DayParams& d) {
             d.case_race = true;
             d.case_time = true;
         },
         [](const PoolRun& run) {
             // Taken together these two say more than each alone: decoys of the same species do
             // occur, and as none is a copy, each of them must differ in time.
             EXPECT_GT(run.same_species, 0);
             EXPECT_EQ(run.copies, 0);
         }},
        {"several details: one of them differs, others may match", 6,
         [](DayParams& d) {
             d.case_time = true;
             d.case_feature = true;
             d.case_occupation = true;
         },
         [](const PoolRun& run) {
             EXPECT_EQ(run.copies, 0);
             // Keeps the rule from being met too strictly: if every revealed detail differed on
             // every decoy, this sum would be 0.
             EXPECT_GT(run.same_time + run.same_feature + run.same_occupation, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PoolRun run;
        for (int seed = 0; seed < SEEDS; ++seed) {
            Draws world(c.day);
            c.hints(world.day);
            world.random.seed(uint64_t(seed));
            // The species is fixed, but the other details vary with the seed, so the decoys are
            // compared with many different correct cases.
            const auto correct = world.draws().create_case({.avail_aliens = std::vector{R::CYTHERON}});
            // Whatever the pool prints is captured and dropped, as this test judges only the
            // decoys.
            testing::internal::CaptureStderr();
            const auto pool = world.draws().create_case_pool(correct.get());
            testing::internal::GetCapturedStderr();
            ASSERT_EQ(pool.size(), size_t(CaseDraws::CASES_NUMBER));
            for (const auto& decoy : pool) {
                ASSERT_NE(decoy.get(), correct.get());
                ++run.decoys;
                const bool species = decoy->race == correct->race;
                const bool time = decoy->lost_date == correct->lost_date;
                const bool feature = decoy->feature == correct->feature;
                const bool occupation = decoy->occupation == correct->occupation;
                run.same_species += species;
                run.same_time += time;
                run.same_feature += feature;
                run.same_occupation += occupation;
                const DayParams& d = world.day;
                // A detail the day does not reveal counts as matching, so only revealed ones can
                // tell a decoy apart. With species and time revealed, a decoy equal in both is a
                // copy even if its job differs. Photo and race both count as revealing the
                // species.
                run.copies += (!(d.case_race || d.case_photo) || species) && (!d.case_time || time) &&
                              (!d.case_feature || feature) && (!d.case_occupation || occupation);
            }
        }
        c.expect(run);
    }
}

TEST(CreateCasePool, WithoutHintsTheDecoysAreUsedAsDrawn) {
    for (int seed = 0; seed < 20; ++seed) {
        Draws world;
        // A blank case is enough, since nothing is revealed to compare, but it must be there:
        // without a correct case the pool stays empty.
        CaseParams correct;
        world.random.seed(uint64_t(seed));
        const auto pool = world.draws().create_case_pool(&correct);
        // Replays the seed and draws single cases one by one. They match the decoys in order only
        // if the pool uses no random numbers beyond those of the draws themselves.
        world.random.seed(uint64_t(seed));
        for (const auto& decoy : pool) {
            const auto drawn = world.draws().create_case({.avail_aliens = ALL});
            EXPECT_EQ(decoy->name, drawn->name);
            EXPECT_EQ(decoy->race, drawn->race);
            EXPECT_EQ(decoy->lost_date, drawn->lost_date);
            EXPECT_EQ(decoy->feature, drawn->feature);
            EXPECT_EQ(decoy->occupation, drawn->occupation);
        }
    }
}

TEST(CreateCasePool, ErrorLines) {
    // Without a correct case: one line per decoy, and no decoy.
    {
        Draws world;
        testing::internal::CaptureStderr();
        const auto pool = world.draws().create_case_pool(nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(pool.empty());
        const std::string line = std::string(CaseDraws::NO_CORRECT_CASE) + "\n";
        // Three equal lines and nothing else, one for each decoy that could not be made.
        EXPECT_EQ(err, line + line + line);
        // The line above is built from the constant and would follow any change to it; the literal
        // pins the wording itself.
        EXPECT_EQ(std::string(CaseDraws::NO_CORRECT_CASE), "CORRECT CASE IS MISSING !!!!  CANT COMPARE <<<<<<");
    }
    // On day 7 with species revealed, one day species left: each decoy is a copy, renamed to the other.
    {
        Draws world(7);
        world.day.case_race = true;
        // The list of the day is narrowed after construction, while draws() still passes all three
        // species, so the day's list is what rules out PROXXID here.
        world.day.day_aliens = {R::NARL, R::CYTHERON};
        CaseParams correct;
        correct.race = R::NARL;
        int copies = 0;
        for (int seed = 0; seed < SEEDS; ++seed) {
            // One world serves all seeds here, so seeding at the top of each round is what makes
            // the rounds differ in a repeatable way.
            world.random.seed(uint64_t(seed));
            testing::internal::CaptureStderr();
            const auto pool = world.draws().create_case_pool(&correct);
            const std::string err = testing::internal::GetCapturedStderr();
            for (const auto& decoy : pool) EXPECT_EQ(decoy->race, R::CYTHERON);
            // Counts every occurrence, as one pool may report several copies. Each search resumes
            // one character past the last hit and the loop ends when nothing more is found.
            for (size_t at = err.find(CaseDraws::COPY_OF_CORRECT); at != std::string::npos;
                 at = err.find(CaseDraws::COPY_OF_CORRECT, at + 1))
                ++copies;
        }
        // How many copies come up depends on the draws, so only their occurrence is required. The
        // check in the loop has already shown that even the copied decoys end up as CYTHERON.
        EXPECT_GT(copies, 0);
        EXPECT_EQ(std::string(CaseDraws::COPY_OF_CORRECT), "created COPY of correct case from 1st attempt");
    }
}
