/*
 * Checks how the handling of one body on the table is turned into grades. The BodyGrading and
 * QuestTracking tests build a Grading, change its tuning, table or body record, then call grade()
 * and read the DayProgress it returns or the quest map it fills. The table points at the case file
 * and body held in the same Grading, so edits made between calls reach the next grade(). Demands
 * arrive as rules, through the default memo, the item memos or the quests. The last two tests call
 * the demand lookups and the body self-check directly.
 */
#include "game/rules/body_grading.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/rules/body_self_check.h"
#include "game/rules/demand_names.h"

using namespace xenopsy;

namespace {

using Cleaning = RuleActionParams::CLEANING_TYPES;
using Disposal = RuleActionParams::DISPOSAL_TYPES;
using Destination = RuleActionParams::DESTINATION_TYPES;
using Place = DataEnums::DESTINATIONS;

// Each rule built here gets -1 as its first field, so rules in these tests differ by condition and
// action alone. Callers set just the condition fields they need and leave the rest at their
// defaults.
std::shared_ptr<const RuleParams> rule(RuleConditionParams condition, RuleActionParams action) {
    return std::make_shared<const RuleParams>(RuleParams{-1, std::move(condition), action});
}

// Every duty graded from day 0; the default memo demands what the test sets.
struct Grading {
    GameTuning tuning;
    Rules requests;
    CaseParams case_file;
    BodyParams body;
    // Holds raw pointers into case_file and body of this same object, set in the constructor. A
    // copied Grading would still point at the original's records, so the tests construct each one
    // in place.
    BodyOnTable on_table;
    RuleResolver resolver;
    BodyGrading grading;
    QuestProgress quests;

    explicit Grading(RuleActionParams memo = {}) {
        // The latest day graded in these tests is 8, so a start at day 100 keeps both out and
        // leaves the memos to decide.
        tuning.requests_day = tuning.protocols_day = 100;
        tuning.default_memos = rule({}, memo);
        on_table.case_file = &case_file;
        on_table.body = &body;
    }
    // The reference is to the grading's own RESULTS, which the next call writes again, so read
    // what you need before grading a second time. The fixed 3 comes back as CURRENT_LEVEL and as
    // the innermost key of the quest map.
    const DayProgress& grade(int day = 0) {
        grading.grade({day, tuning, requests}, on_table, 3, resolver, quests);
        return grading.RESULTS;
    }
};

}  // namespace

TEST(BodyGrading, IdentityIsTheVeryRecordOrOneTheDayGave) {
    Grading g;
    // A copy with the same contents at another address: identity is compared by pointer, so this
    // one must fail until the day itself presets the identity.
    auto same_record = std::make_shared<const CaseParams>(g.case_file);
    g.on_table.answers.identity = same_record;
    EXPECT_FALSE(g.grade().IDENTITY) << "equal contents are not the record";
    g.on_table.identity_preset = true;
    EXPECT_TRUE(g.grade().IDENTITY);
    EXPECT_EQ(g.grade().IDENTITY_ANSWER, same_record);
    EXPECT_EQ(g.grade().CURRENT_LEVEL, 3);
    // The case record itself, through a pointer that does not own it.
    g.on_table.identity_preset = false;
    // The aliasing constructor pairs an empty owner with the address of g.case_file. An ordinary
    // shared_ptr to that address would try to delete a member of g when it goes away.
    g.on_table.answers.identity = std::shared_ptr<const CaseParams>(std::shared_ptr<void>(), &g.case_file);
    EXPECT_TRUE(g.grade().IDENTITY);
}

// The two flags are read from the finding given as the answer; it is not looked up in the body,
// whose damage lists stay empty here.
TEST(BodyGrading, CauseIsOneForTheCauseZeroForAnIndirectOneElseMinusOne) {
    struct Case {
        const char* what;
        std::shared_ptr<Damaged> finding;
        int grade;
    };
    auto limb = [](bool cause, bool indirect) {
        auto harm = std::make_shared<DamagedLimbs>();
        harm->is_cause = cause;
        harm->indirect_cause = indirect;
        return harm;
    };
    // Organs and substances join the limbs in the table because the answer is held as the base
    // type Damaged, and the grade must not depend on which kind was picked.
    auto organ = std::make_shared<DamagedOrgans>();
    organ->indirect_cause = true;
    auto liquid = std::make_shared<DamagedLiquids>();
    auto liquid_cause = std::make_shared<DamagedLiquids>();
    liquid_cause->is_cause = true;
    const Case cases[] = {{"limb cause", limb(true, false), 1}, {"indirect limb", limb(false, true), 0},
                          {"neither", limb(false, false), -1},  {"indirect organ", organ, 0},
                          {"substance cause", liquid_cause, 1}, {"other substance", liquid, -1}};
    for (const Case& c : cases) {
        Grading g;
        g.on_table.answers.cause = c.finding;
        EXPECT_EQ(g.grade().CAUSE, c.grade) << c.what;
        // Compares pointers: the recorded answer is the very finding that was given, even when its
        // grade is -1.
        EXPECT_EQ(g.grade().CAUSE_ANSWER, c.finding) << c.what;
    }
}

// The code comes from two facts, whether dirt is left and whether any cleaning was done, and the
// demand then decides which codes are right. With 2 spots left after cleaning the code is
// PARTLY_CLEANED: it satisfies ANY, but fails MANDATORY because dirt remains and FORBIDDEN because
// cleaning took place.
TEST(BodyGrading, CleaningCodesAgainstEachDemand) {
    struct Case {
        int dirt_left;
        bool cleaned;
        int code;
        // Whether the code is right under each demand. A body with nothing to clean meets all
        // three, since no dirt remains and no cleaning was done.
        bool any, mandatory, forbidden;
    };
    const Case cases[] = {{0, true, DayProgress::CLEANED, true, true, false},
                          {2, true, DayProgress::PARTLY_CLEANED, true, false, false},
                          {0, false, DayProgress::NOTHING_TO_CLEAN, true, true, true},
                          {1, false, DayProgress::NOT_CLEANED, true, false, true}};
    for (const Case& c : cases) {
        // The first element spells out std::pair so that the braced list has an element type; the
        // later braces convert to it. NONE is paired with a fixed false, because without a demand
        // the duty is not graded as right for any code.
        for (auto [demand, right] : {std::pair{Cleaning::ANY, c.any},
                                     {Cleaning::MANDATORY, c.mandatory},
                                     {Cleaning::FORBIDDEN, c.forbidden},
                                     {Cleaning::NONE, false}}) {
            Grading g({demand, Disposal::NONE, Destination::NONE});
            g.on_table.dirt_left = c.dirt_left;
            g.on_table.is_cleaned = c.cleaned;
            // The code is the same under each demand, NONE included; the demand changes only
            // whether it counts as right.
            EXPECT_EQ(g.grade().CLEANING_ANSWER, c.code);
            EXPECT_EQ(g.grade().CLEANING, right) << "code " << c.code << " under " << enum_name(demand);
        }
    }
}

TEST(BodyGrading, DisposalAgainstEachDemandAndNoTagIsCremation) {
    using D = DataEnums::DISPOSAL;
    struct Case {
        // The demand of the default memo; the three flags after it say whether each tag would
        // satisfy it.
        Disposal demand;
        bool cremation, burial, cryonics;
    };
    // A NO_ demand accepts the two other ways: NO_BURIAL is right for cremation and for cryonics.
    // NONE accepts no tag at all, unlike ANY, which accepts each of the three.
    const Case cases[] = {{Disposal::ANY, true, true, true},           {Disposal::CREMATION, true, false, false},
                          {Disposal::BURIAL, false, true, false},      {Disposal::CRYONICS, false, false, true},
                          {Disposal::NO_CREMATION, false, true, true}, {Disposal::NO_BURIAL, true, false, true},
                          {Disposal::NO_CRYONICS, true, true, false},  {Disposal::NONE, false, false, false}};
    for (const Case& c : cases) {
        for (auto [tag, right] :
             {std::pair{D::CREMATION, c.cremation}, {D::BURIAL, c.burial}, {D::CRYONICS, c.cryonics}}) {
            Grading g({Cleaning::NONE, c.demand, Destination::NONE});
            g.on_table.tags = {tag};
            EXPECT_EQ(g.grade().DISPOSAL, right) << enum_name(tag) << " under " << enum_name(c.demand);
            EXPECT_EQ(g.grade().DISPOSAL_ANSWER, tag);
        }
        // An untagged body is recorded and graded as if it were tagged for cremation. It therefore
        // passes under NO_BURIAL but fails under BURIAL and NO_CREMATION.
        Grading untagged({Cleaning::NONE, c.demand, Destination::NONE});
        EXPECT_EQ(untagged.grade().DISPOSAL_ANSWER, D::CREMATION);
        EXPECT_EQ(untagged.grade().DISPOSAL, c.cremation) << "no tag under " << enum_name(c.demand);
    }
}

TEST(BodyGrading, DutiesWaitForTheirDay) {
    Grading g({Cleaning::ANY, Disposal::ANY, Destination::ANY});
    // Three different start days, so that each graded day after the first switches on one more
    // duty: disposal on day 2, cleaning on day 4, destinations on day 8. A start day is itself
    // included.
    g.tuning.cleaning_memo_day = 4;
    g.tuning.util_memo_day = 2;
    g.tuning.item_memo_day = 8;
    // One spot left and no cleaning gives the code NOT_CLEANED once the duty has started, in place
    // of the 0 recorded before it.
    g.on_table.dirt_left = 1;
    ItemParams file{"f", "F", "", "", ItemParams::TYPES::FILE, {}};
    // An item has to be on the table, because a bare table gives an empty ITEM_DESTINATION on any
    // day.
    g.on_table.items = {{&file, Place::KEEP}};
    struct Case {
        int day;
        bool cleaning, disposal, destinations;
    };
    for (Case c :
         {Case{1, false, false, false}, {2, false, true, false}, {4, true, true, false}, {8, true, true, true}}) {
        // The same Grading is graded again for each later day, so the results must follow the day
        // passed in and not what an earlier call left behind.
        const DayProgress& r = g.grade(c.day);
        EXPECT_EQ(r.CLEANING, c.cleaning) << "day " << c.day;
        EXPECT_EQ(r.CLEANING_ANSWER, c.cleaning ? DayProgress::NOT_CLEANED : 0) << "day " << c.day;
        EXPECT_EQ(r.DISPOSAL, c.disposal) << "day " << c.day;
        EXPECT_EQ(r.ITEM_DESTINATION.empty(), !c.destinations) << "day " << c.day;
    }
}

TEST(BodyGrading, ItemIndicesRunAcrossTypesAndAnItemNowhereHasNoGrade) {
    Grading g;
    RuleConditionParams files, trash;
    files.item_type = ItemParams::TYPES::FILE;
    trash.item_type = ItemParams::TYPES::TRASH;
    // Files are to go to INVESTIGATION, which is met by the place OBSERVATION, and trash to
    // DISPOSITION.
    g.tuning.item_memo = {rule(files, {Cleaning::NONE, Disposal::NONE, Destination::INVESTIGATION}),
                          rule(trash, {Cleaning::NONE, Disposal::NONE, Destination::DISPOSITION})};
    // The chip matches neither item memo, so this demand would fall to it. It stays ungraded
    // because it has no place, not because nothing is demanded.
    g.tuning.default_memos = rule({}, {Cleaning::NONE, Disposal::NONE, Destination::KEEP});
    ItemParams file{"f", "F", "", "", ItemParams::TYPES::FILE, {}};
    ItemParams junk{"t", "T", "", "", ItemParams::TYPES::TRASH, {}};
    ItemParams chip{"c", "C", "", "", ItemParams::TYPES::JOB_CHIP, {}};
    // The inner map key is the position in this list, not a count within the type. The two files
    // sit at 0 and 2 with the junk at 1 between them.
    g.on_table.items = {{&file, Place::OBSERVATION}, {&junk, Place::KEEP}, {&file, Place::KEEP}, {&chip, std::nullopt}};
    const DayProgress& r = g.grade(0);
    using Answers = std::map<ItemParams::TYPES, std::map<int, Place>>;
    // A type that is on the table gets its entry even when its item is nowhere, which is why the
    // chip's type is present with an empty map.
    EXPECT_EQ(r.ITEM_DESTINATION_ANSWER,
              (Answers{{ItemParams::TYPES::FILE, {{0, Place::OBSERVATION}, {2, Place::KEEP}}},
                       {ItemParams::TYPES::JOB_CHIP, {}},
                       {ItemParams::TYPES::TRASH, {{1, Place::KEEP}}}}));
    using Grades = std::map<ItemParams::TYPES, std::map<int, bool>>;
    // The file at 0 lies where files should go and is right; the file at 2 and the junk at 1 were
    // both kept against their memos and are wrong.
    EXPECT_EQ(r.ITEM_DESTINATION, (Grades{{ItemParams::TYPES::FILE, {{0, true}, {2, false}}},
                                          {ItemParams::TYPES::JOB_CHIP, {}},
                                          {ItemParams::TYPES::TRASH, {{1, false}}}}));
    // With no items there are not even empty entries by type, unlike the chip above.
    Grading bare;
    EXPECT_TRUE(bare.grade().ITEM_DESTINATION_ANSWER.empty());
    EXPECT_TRUE(bare.grade().ITEM_DESTINATION.empty());
}

TEST(BodyGrading, AnEmptySlotLeavesAnItemOrOrganUngraded) {
    Grading g;  // a default memo that demands no destination
    ItemParams file{"f", "F", "", "", ItemParams::TYPES::FILE, {}};
    // The second entry has a place but no item record. It must not be dereferenced for its type,
    // and is filed under the type NONE.
    g.on_table.items = {{&file, Place::KEEP}, {nullptr, Place::KEEP}};
    g.on_table.organs = {{OrganParams::TYPES::Kardon, {{}, {}, OrganParams::CONDITIONS::HEALTHY, Place::KEEP}}};
    const DayProgress& r = g.grade();
    // at() throws when the key is missing, so these lines check both that the type has an entry
    // and that the entry holds no grade.
    EXPECT_TRUE(r.ITEM_DESTINATION.at(ItemParams::TYPES::FILE).empty());
    EXPECT_TRUE(r.ITEM_DESTINATION.at(ItemParams::TYPES::NONE).empty());
    EXPECT_TRUE(r.ORGAN_COND_DESTINATION.at(OrganParams::TYPES::Kardon).empty());
    // Grade and answer are kept apart: the organ has no grade, yet where it was put is still
    // recorded under index 0.
    EXPECT_EQ(r.ORGAN_COND_DESTINATION_ANSWER.at(OrganParams::TYPES::Kardon).at(0).destination, Place::KEEP);
}

// The demand is sought by organ type first, then by the organ's diseases, then by its condition.
// Take ZYMOTOX on a diseased organ: the type's memo, when there is one, sends it to OBSERVATION;
// without it the disease's memo keeps it, and only a disease with no memo would leave the
// condition to decide.
TEST(BodyGrading, OrganDemandTypeBeforeDiseasesBeforeCondition) {
    using D = DiseaseTypes::TYPES;
    const auto KARDON = OrganParams::TYPES::Kardon;
    struct Case {
        const char* what;
        bool type_entry;
        std::vector<D> diseases;
        Place place;
        // A severed organ counts as right wherever it lies: in the last case ZYMOTOX demands KEEP,
        // and OBSERVATION is still accepted.
        std::vector<DamageTypes::TYPES> damage;
        bool right;
    };
    // Entries: Kardon → OBSERVATION; NEURACIS → DISPOSITION, ZYMOTOX → KEEP; DISEASED organs → DISPOSITION.
    const Case cases[] = {
        {"the type's entry over a disease's", true, {D::ZYMOTOX}, Place::OBSERVATION, {}, true},
        {"the type's entry, elsewhere", true, {D::ZYMOTOX}, Place::KEEP, {}, false},
        {"the later disease decides", false, {D::NEURACIS, D::ZYMOTOX}, Place::KEEP, {}, true},
        {"not the earlier one", false, {D::NEURACIS, D::ZYMOTOX}, Place::DISPOSITION, {}, false},
        {"a disease without entry: its condition", false, {D::HEPNEXIS}, Place::DISPOSITION, {}, true},
        {"severed, wrongly placed, is right",
         false,
         {D::ZYMOTOX},
         Place::OBSERVATION,
         {DamageTypes::TYPES::SEVERED},
         true},
    };
    for (const Case& c : cases) {
        Grading g;
        RuleConditionParams type, neuracis, zymotox, diseased;
        type.organ_type = KARDON;
        neuracis.disease = D::NEURACIS;
        zymotox.disease = D::ZYMOTOX;
        diseased.organ_condition = OrganParams::CONDITIONS::DISEASED;
        g.tuning.item_memo = {rule(neuracis, {Cleaning::NONE, Disposal::NONE, Destination::DISPOSITION}),
                              rule(zymotox, {Cleaning::NONE, Disposal::NONE, Destination::KEEP}),
                              rule(diseased, {Cleaning::NONE, Disposal::NONE, Destination::DISPOSITION})};
        // Only the first two cases have this memo; the others must fall through to the diseases or
        // the condition.
        if (c.type_entry)
            g.tuning.item_memo.insert(g.tuning.item_memo.begin(),
                                      rule(type, {Cleaning::NONE, Disposal::NONE, Destination::INVESTIGATION}));
        OrganEntry entry{c.damage, c.diseases, OrganParams::CONDITIONS::DISEASED, c.place};
        // Each organ present satisfies every memo's condition.
        for (D disease : {D::NEURACIS, D::ZYMOTOX}) {
            auto harm = std::make_shared<DamagedOrgans>();
            harm->disease = disease;
            g.body.damaged_organs.push_back(harm);
        }
        g.on_table.organs = {{KARDON, entry}};
        EXPECT_EQ(g.grade().ORGAN_COND_DESTINATION.at(KARDON).at(0), c.right) << c.what;
    }
}

TEST(QuestTracking, CountsOnlyBodiesItAppliesToWithinItsSpan) {
    Grading g;
    g.tuning.quests_from_day = 3;
    RuleConditionParams narl;
    narl.race = AlienParams::RACES::NARL;
    // The rule asks for one race and demands nothing. The 4 and 6 are the first and last day of
    // the span, both included. Day 3 already satisfies quests_from_day, so it is the span that
    // keeps it out.
    g.tuning.quests = {
        QuestParams{QuestParams::QUESTS::ARTIFACT, {-1, narl, {}}, 1, 4, 6, QuestParams::BONUSES::MONEY}};
    g.body.alien = AlienParams::RACES::NARL;
    struct Case {
        int day;
        bool recorded;
    };
    for (Case c : {Case{3, false}, {4, true}, {6, true}, {7, false}}) {
        // The map belongs to the caller and keeps its entries from one grade() to the next, so
        // without this an entry from day 4 would still be there on day 7.
        g.quests.clear();
        g.grade(c.day);
        EXPECT_EQ(g.quests.contains("ARTIFACT"), c.recorded) << "day " << c.day;
        // A rule that demands nothing is met by any handling.
        if (c.recorded) {
            // Keys run from the quest's name to the day and then to the level, the 3 that the
            // fixture passes.
            EXPECT_TRUE(g.quests["ARTIFACT"][c.day][3]);
        }
    }
    // Before the quests' first day nothing is touched even within the span.
    g.tuning.quests_from_day = 10;
    g.quests.clear();
    // Day 5 lies inside the span of 4 to 6, so only the later quests_from_day of 10 can hold the
    // quest back.
    g.grade(5);
    EXPECT_TRUE(g.quests.empty());
    g.tuning.quests_from_day = 0;
    // The start day is back at 0 and day 5 is in the span, which leaves the race as the one thing
    // that does not fit.
    g.body.alien = AlienParams::RACES::FARNUX;
    g.grade(5);
    EXPECT_TRUE(g.quests.empty()) << "a body the rule does not apply to leaves no entry";
}

// The quests look at what was done, not at the day's grades. Under the fixture's ANY memo the
// uncleaned body is graded right, yet a quest for mandatory cleaning is unmet. Likewise a severed
// organ passes its grade anywhere, while a quest that wants it in observation fails because it was
// kept.
TEST(QuestTracking, DemandsAreReadFromTheRecordedAnswers) {
    using D = DataEnums::DISPOSAL;
    struct Case {
        const char* what;
        RuleConditionParams condition;
        RuleActionParams action;
        bool done;
    };
    RuleConditionParams any, heart;
    heart.organ_type = OrganParams::TYPES::Kardon;
    const Case cases[] = {
        {"mandatory cleaning, dirt left", any, {Cleaning::MANDATORY, Disposal::NONE, Destination::NONE}, false},
        {"forbidden cleaning, not cleaned", any, {Cleaning::FORBIDDEN, Disposal::NONE, Destination::NONE}, true},
        {"burial, burial tag", any, {Cleaning::NONE, Disposal::BURIAL, Destination::NONE}, true},
        {"no burial, burial tag", any, {Cleaning::NONE, Disposal::NO_BURIAL, Destination::NONE}, false},
        {"the heart to observation, severed and kept",
         heart,
         {Cleaning::NONE, Disposal::NONE, Destination::INVESTIGATION},
         false},
        {"the heart kept", heart, {Cleaning::NONE, Disposal::NONE, Destination::KEEP}, true},
    };
    for (const Case& c : cases) {
        Grading g({Cleaning::ANY, Disposal::ANY, Destination::ANY});
        g.tuning.quests = {QuestParams{QuestParams::QUESTS::REBELS, {-1, c.condition, c.action}, 1, 0, 9, {}}};
        // Dirt left with no cleaning done, a burial tag and a severed, kept organ are the same for
        // each case; only the quest's rule changes.
        g.on_table.dirt_left = 1;
        g.on_table.tags = {D::BURIAL};
        g.on_table.organs = {{OrganParams::TYPES::Kardon,
                              {{DamageTypes::TYPES::SEVERED}, {}, OrganParams::CONDITIONS::DAMAGED, Place::KEEP}}};
        g.grade();
        EXPECT_EQ(g.quests["REBELS"][0][3], c.done) << c.what;
    }
}

TEST(DemandNames, RuleDemandsMeetTheCatalogueByName) {
    EXPECT_EQ(demanded_place(Destination::KEEP), Place::KEEP);
    EXPECT_EQ(demanded_place(Destination::DISPOSITION), Place::DISPOSITION);
    // The one pair here whose names differ between rule and place. ANY names no single place, so
    // its lookup comes back empty.
    EXPECT_EQ(demanded_place(Destination::INVESTIGATION), Place::OBSERVATION);
    EXPECT_FALSE(demanded_place(Destination::ANY));
    // An object that is nowhere still meets ANY, but it cannot meet a demand for a particular
    // place.
    EXPECT_TRUE(destination_meets(Destination::ANY, std::nullopt));
    EXPECT_FALSE(destination_meets(Destination::KEEP, std::nullopt));
}

TEST(BodySelfCheck, OneCauseAndAReasonOnEveryOtherLimbHarm) {
    auto limb = [](bool cause, Damaged::REASONS why, bool indirect = false) {
        auto harm = std::make_shared<DamagedLimbs>();
        harm->is_cause = cause;
        harm->why_not = why;
        harm->indirect_cause = indirect;
        return harm;
    };
    using R = Damaged::REASONS;
    BodyParams sound;
    // One cause, one harm with a reason why it is not the cause, and one that has no reason but is
    // an indirect cause, which excuses it.
    sound.damaged_limbs = {limb(true, R::NONE), limb(false, R::RESISTANCE), limb(false, R::NONE, true)};
    EXPECT_TRUE(body_alarms(sound).empty());
    BodyParams none;
    none.damaged_limbs = {limb(false, R::NONE)};
    // The cause count is reported before the missing reasons, and the vectors are compared in
    // order. A single harm that is neither cause nor explained raises both alarms.
    EXPECT_EQ(body_alarms(none), (std::vector<std::string>{"ALARM!!! 0 == CAUSE OF DEATH <<<<<<<<",
                                                           "ALARM!!! some damages dont have REASON <<<<<<<<"}));
    // The copy brings one limb cause with it, and the liquid adds a second. Causes are counted
    // across the kinds of damage, not within each list.
    BodyParams two = sound;
    auto liquid = std::make_shared<DamagedLiquids>();
    liquid->is_cause = true;
    two.damaged_liquids = {liquid};
    EXPECT_EQ(body_alarms(two), (std::vector<std::string>{"ALARM!!! > 1 == CAUSE OF DEATH <<<<<<<<"}));
}
