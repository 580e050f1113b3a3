/*
 * Checks the texts of findings and the random draws that fill in a generated case, using a small
 * catalogue built in the code. Translation is replaced by a function that puts angle brackets
 * round the key, so an expected text shows which parts were translated. The draw tests repeat one
 * lambda from a fixed seed, gather the results in a map, and compare its keys or counts with what
 * may come out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "game/records/catalogue.h"

using namespace xenopsy;

namespace {

// The finding names reach this through the catalogue's tr, while str_reason takes it directly as
// an argument.
std::string bracketed(std::string_view key) { return "<" + std::string(key) + ">"; }

using T = Damaged::TIME;
using OC = CaseParams::OCCUPATIONS;
using F = FeatureParams::TYPES;
using R = AlienParams::RACES;
using L = LimbParams::LIMBS;

// Tests that compare whole key sets need enough draws for every possible value to turn up. The
// half-and-half checks derive their limits from it too: 300 give or take 60.
constexpr int DRAWS = 600;

// How often each value came out of `draw` in DRAWS draws from seed 7.
template <typename Draw>
auto tally(Draw&& draw) {
    // A new generator in each call replays the same sequence whatever ran before, so the tests do
    // not depend on their order.
    engine::Random random(7);
    std::map<decltype(draw(random)), int> seen;
    for (int i = 0; i < DRAWS; ++i) ++seen[draw(random)];
    return seen;
}

// A value that was never drawn has no entry, so comparing this set for equality catches both a
// forbidden value and a missing one.
template <typename Value>
std::set<Value> keys_of(const std::map<Value, int>& seen) {
    std::set<Value> keys;
    for (const auto& [value, count] : seen) keys.insert(value);
    return keys;
}

// Makes two contrasting races: PROXXID keeps the default lifespan and has two limbs, NARL has a
// lifespan of four possible ages. Only the listed features get a record, which bounds what a
// feature draw may return.
Catalogue catalogue_with(std::initializer_list<F> features) {
    Catalogue data;
    data.tr = bracketed;
    for (F kind : features) data.FEATURES[kind].type = kind;
    AlienParams ageless;
    ageless.race = R::PROXXID;
    ageless.limbs = {L::TORSO_1, L::HEAD_1};
    data.ALIENS[R::PROXXID] = ageless;
    AlienParams aged;
    aged.race = R::NARL;
    aged.lifespan = {200, 203};
    aged.limbs = {L::TORSO_1};
    data.ALIENS[R::NARL] = aged;
    return data;
}

}  // namespace

// A limb gives a translated kind with its number, an organ its untranslated name in capitals, and
// a substance its member name as spelled.
TEST(FindingNames, LimbOrganAndSubstanceFindings) {
    const Catalogue data = catalogue_with({});
    DamagedLimbs limb;
    limb.limb = L::LEG_3;
    limb.damage = DamageTypes::TYPES::BURNED;
    EXPECT_EQ(limb.str_name(data), "<LEG>(3) \u2014 <BURNED>");

    DamagedOrgans organ;
    organ.organ = OrganParams::TYPES::Kardon;
    organ.number = 2;
    organ.damage = DamageTypes::TYPES::ELECTROCUTED;
    EXPECT_EQ(organ.str_name(data), "KARDON(2) \u2014 <ELECTROCUTED>");
    // The damage stays set here, so both causes compete for the text. With both cleared below, the
    // name becomes the error text.
    organ.disease = DiseaseTypes::TYPES::CARDRYZE;
    EXPECT_EQ(organ.str_name(data), "KARDON(2) \u2014 CARDRYZE") << "the disease wins over the damage";
    organ.damage = DamageTypes::TYPES::NONE;
    organ.disease = DiseaseTypes::TYPES::NONE;
    EXPECT_EQ(organ.str_name(data), "ERROR!");

    DamagedLiquids liquid;
    liquid.liquid = LiquidParams::TYPES::Hemoglaze;
    EXPECT_EQ(liquid.str_name(data), "Hemoglaze");
}

// The key is not simply the member name: RESISTANCE, DUPLICATE, CONDITION and MISSED gain the
// ending _REASON, and NONE is not translated.
TEST(FindingNames, ReasonTexts) {
    using RE = Damaged::REASONS;
    const std::pair<RE, const char*> reasons[] = {
        {RE::NONE, "NONE"},
        {RE::NON_VITAL_NON_LETHAL, "<NON_VITAL_NON_LETHAL>"},
        {RE::RESISTANCE, "<RESISTANCE_REASON>"},
        {RE::TIME_YOUNGER, "<TIME_YOUNGER>"},
        {RE::NON_VITAL_NOT_REQUIRED, "<NON_VITAL_NOT_REQUIRED>"},
        {RE::DUPLICATE, "<DUPLICATE_REASON>"},
        {RE::CONDITION, "<CONDITION_REASON>"},
        {RE::MISSED, "<MISSED_REASON>"},
    };
    DamagedLiquids finding;
    for (const auto& [reason, text] : reasons) {
        finding.why_not = reason;
        EXPECT_EQ(finding.str_reason(bracketed), text);
    }
}

TEST(CaseNames, TwoListsOfInventedWords) {
    EXPECT_EQ(CaseParams::FIRST_NAMES.size(), 70u);
    EXPECT_EQ(CaseParams::SURNAMES.size(), 69u);
    // Both lists go into one set, so 70 + 69 = 139 entries remain only if no word repeats within a
    // list or across the two.
    std::set<std::string> all(CaseParams::FIRST_NAMES.begin(), CaseParams::FIRST_NAMES.end());
    all.insert(CaseParams::SURNAMES.begin(), CaseParams::SURNAMES.end());
    EXPECT_EQ(all.size(), 139u) << "every name differs from every other";
    // One capital followed by small letters also rules out blanks inside a word, which
    // is_random_name relies on when it splits a name.
    for (const std::string& word : all) {
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0]))) << word;
        EXPECT_TRUE(std::all_of(word.begin() + 1, word.end(), [](char c) { return std::islower(c); })) << word;
    }
}

namespace {

// A first name of the list, one blank and a surname of the list.
bool is_random_name(const std::string& name) {
    // Splits at the first blank. Any further blank would end up in the surname part and fail the
    // lookup.
    const auto blank = name.find(' ');
    if (blank == std::string::npos) return false;
    const auto& first = CaseParams::FIRST_NAMES;
    const auto& last = CaseParams::SURNAMES;
    return std::find(first.begin(), first.end(), name.substr(0, blank)) != first.end() &&
           std::find(last.begin(), last.end(), name.substr(blank + 1)) != last.end();
}

}  // namespace

TEST(CaseNames, ARandomNameIsAFirstNameAndASurname) {
    const auto names = tally([](engine::Random& random) { return CaseParams::str_random_name(random); });
    // 70 * 69 = 4830 pairs. If all are equally likely, 600 draws give about 564 different names,
    // so the limit leaves room for repeats.
    EXPECT_GT(names.size(), 500u) << "about 4830 names to draw from";
    for (const auto& [name, count] : names) EXPECT_TRUE(is_random_name(name)) << name;
    engine::Random random(3);
    EXPECT_TRUE(is_random_name(CaseParams::with_random_name(random).name));
    CaseParams named;
    named.name = "Abrevo Vexley";
    EXPECT_EQ(named.str_name(), "ABREVO VEXLEY");
}

TEST(CaseDraws, AgeWithinTheLifespanAndZeroWithoutOne) {
    const Catalogue data = catalogue_with({});
    CaseParams narl;
    narl.race = R::NARL;
    // The age is returned by the call, and the range 200 to 203 comes from the race's record in
    // the catalogue.
    const auto ages = tally([&](engine::Random& random) { return narl.set_random_age(data, random); });
    EXPECT_EQ(keys_of(ages), (std::set<int>{200, 201, 202, 203})) << "both ends included";
    CaseParams vat_grown;
    vat_grown.race = R::PROXXID;
    EXPECT_EQ(keys_of(tally([&](engine::Random& random) { return vat_grown.set_random_age(data, random); })),
              std::set<int>{0});
}

TEST(CaseDraws, OccupationsFeaturesAndTimes) {
    const Catalogue data = catalogue_with({F::MOLE, F::SCAR});
    // Half of the draws give no occupation or no feature.
    const auto jobs = tally([](engine::Random& random) { return CaseParams::set_random_occupation(random); });
    EXPECT_EQ(jobs.size(), 8u);
    EXPECT_FALSE(jobs.contains(OC::NONE));
    // UNEMPLOYED, not NONE, stands for having no occupation. For 600 even draws the standard
    // deviation is about 12, so a margin of 60 is wide.
    EXPECT_NEAR(jobs.at(OC::UNEMPLOYED), DRAWS / 2, DRAWS / 10);
    const auto features = tally([&](engine::Random& random) { return CaseParams::set_random_feature(data, random); });
    EXPECT_EQ(keys_of(features), (std::set<F>{F::NONE, F::MOLE, F::SCAR}));
    EXPECT_NEAR(features.at(F::NONE), DRAWS / 2, DRAWS / 10);

    EXPECT_EQ(tally([](engine::Random& random) { return CaseParams::set_random_time(random); }).size(), 5u);
    // The limb comes from the race's own limb list in the catalogue, so both PROXXID limbs must
    // appear and nothing else.
    EXPECT_EQ(keys_of(tally([&](engine::Random& random) {
                  return CaseParams::set_random_feature_limb(R::PROXXID, data, random);
              })),
              (std::set<L>{L::TORSO_1, L::HEAD_1}));
}

// Each distinct draw takes the value to avoid and must still reach all the others, for example 8
// occupations less UNEMPLOYED leaves 7.
TEST(CaseDraws, DistinctDrawsLeaveOutWhatTheyAvoid) {
    const Catalogue data = catalogue_with({F::MOLE, F::SCAR});
    EXPECT_EQ(
        keys_of(tally([](engine::Random& random) { return CaseParams::set_distinct_random_date(T::ONE_DAY, random); })),
        (std::set<T>{T::LESS_DAY, T::TWO_DAYS, T::THREE_DAYS, T::MORE_THREE_DAYS}));
    const auto jobs = tally(
        [](engine::Random& random) { return CaseParams::set_distinct_random_occupation(OC::UNEMPLOYED, random); });
    EXPECT_EQ(jobs.size(), 7u);
    EXPECT_FALSE(jobs.contains(OC::NONE) || jobs.contains(OC::UNEMPLOYED));
    // Avoiding NONE forces a real feature, while avoiding MOLE keeps NONE as a possible result.
    EXPECT_EQ(keys_of(tally([&](engine::Random& random) {
                  return CaseParams::set_distinct_random_feature(F::NONE, data, random);
              })),
              (std::set<F>{F::MOLE, F::SCAR}));
    EXPECT_EQ(keys_of(tally([&](engine::Random& random) {
                  return CaseParams::set_distinct_random_feature(F::MOLE, data, random);
              })),
              (std::set<F>{F::NONE, F::SCAR}));
}

// Taking one NARL out of NARL, NARL, WORRAK leaves NARL and WORRAK, so the avoided race can still
// be drawn when the pool repeats it. A pool with nothing left gives NONE.
TEST(CaseDraws, DistinctRaceTakesOutOneOccurrence) {
    const std::vector<R> pool{R::NARL, R::NARL, R::WORRAK};
    EXPECT_EQ(keys_of(tally(
                  [&](engine::Random& random) { return CaseParams::set_distinct_random_race(pool, R::NARL, random); })),
              (std::set<R>{R::NARL, R::WORRAK}));
    engine::Random random(1);
    EXPECT_EQ(CaseParams::set_distinct_random_race({R::NARL}, R::NARL, random), R::NONE);
}

TEST(CaseDraws, GeneratedHarmsLeaveOutThreeKinds) {
    using DT = DamageTypes::TYPES;
    const auto harms = tally([](engine::Random& random) { return DamagedLimbs::set_random_damage(random); });
    EXPECT_EQ(harms.size(), 15u);
    for (DT never : {DT::NONE, DT::CORRODED, DT::DISINTEGRATED}) EXPECT_FALSE(harms.contains(never));
}

TEST(CaseDraws, GeneratedHarmsLeaveOutWhatTheSkinResists) {
    using DT = DamageTypes::TYPES;
    const std::vector<DT> rock = {DT::IMPACTED, DT::METAL_SHOT, DT::BURNED};
    const auto harms = tally([&](engine::Random& random) { return DamagedLimbs::set_random_damage(random, rock); });
    // The three resisted harms all belong to the 15 drawable ones, so 15 - 3 = 12 remain.
    EXPECT_EQ(harms.size(), 12u);
    for (DT never : rock) EXPECT_FALSE(harms.contains(never));
    // A skin that resists every drawable harm leaves nothing to die of.
    std::vector<DT> everything;
    for (DT type : enum_members<DT>()) everything.push_back(type);
    engine::Random random(1);
    EXPECT_EQ(DamagedLimbs::set_random_damage(random, everything), DT::NONE);
}
