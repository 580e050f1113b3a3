/*
 * Checks how RuleResolver turns rules into an action table, and how rules are read from JSON. The
 * condition tests ask applies() about one prepared body. The filling tests hand single rules to
 * comparing_to_protocol() and look at which slots of is_action_set they took, and the precedence
 * tests run whole groups through _find_applicable_conditions(), where the order of the groups
 * decides. A resolver keeps its table from one comparing_to_protocol() call to the next, so the
 * order of those calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "game/records/rule_reader.h"
#include "game/rules/rule_resolver.h"

using namespace xenopsy;

namespace {

using Cleaning = RuleActionParams::CLEANING_TYPES;
using Disposal = RuleActionParams::DISPOSAL_TYPES;
using Destination = RuleActionParams::DESTINATION_TYPES;

// Makes a new object at each call, so two rules with equal content still have different addresses.
// The default memo test depends on that, because the memo is recognised by being that very record.
std::shared_ptr<const RuleParams> rule(RuleConditionParams condition, RuleActionParams action) {
    return std::make_shared<const RuleParams>(RuleParams{-1, std::move(condition), action});
}

// These three set one part of the action and leave the other two at NONE, which fills nothing. A
// rule made by disposal(), for example, leaves the cleaning slot free for a later group.
RuleActionParams cleaning(Cleaning c) { return {c, Disposal::NONE, Destination::NONE}; }
RuleActionParams disposal(Disposal d) { return {Cleaning::NONE, d, Destination::NONE}; }
RuleActionParams destination(Destination d) { return {Cleaning::NONE, Disposal::NONE, d}; }

// A NARL body, two days dead, whose cause is a burn on its head, with one organ and one item.
struct World {
    CaseParams case_file;
    BodyParams body;
    // Its name is what an item condition is matched by, while its type feeds the item type
    // conditions.
    ItemParams file{"log", "Courier log", "", "", ItemParams::TYPES::FILE, {}};
    // Holds pointers to the members above. A copied World would have a table that still points
    // into the old one, so the tests build a World in place and change it there.
    BodyOnTable on_table;

    World() {
        case_file.name = "Vol Arrek";
        case_file.occupation = CaseParams::OCCUPATIONS::POLICE;
        case_file.feature = FeatureParams::TYPES::SCAR;
        body.alien = AlienParams::RACES::NARL;
        auto head = std::make_shared<DamagedLimbs>();
        head->limb = LimbParams::LIMBS::HEAD_1;
        head->damage = DamageTypes::TYPES::BURNED;
        head->is_cause = true;
        // The time that damage_time conditions compare with, since this finding is marked as the
        // cause.
        head->how_long = Damaged::TIME::TWO_DAYS;
        body.damaged_limbs.push_back(head);
        // This finding is not marked as a cause, so clearing the mark on the head leaves the body
        // with no cause at all. The damage time test needs that.
        auto heart = std::make_shared<DamagedOrgans>();
        heart->organ = OrganParams::TYPES::Kardon;
        heart->disease = DiseaseTypes::TYPES::NEURACIS;
        body.damaged_organs.push_back(heart);
        on_table.case_file = &case_file;
        on_table.body = &body;
        on_table.color = AlienParams::COLOR::GREEN;
        // The item already lies in a place, and its type and name must still count for the
        // conditions.
        on_table.items = {{&file, DataEnums::DESTINATIONS::DISPOSITION}};
        on_table.organs = {{OrganParams::TYPES::Kardon, {{}, {}, OrganParams::CONDITIONS::DISEASED, std::nullopt}}};
    }
};

// The first day on which a group takes part. With these defaults day 2 is before all three, day 4
// or 5 admits the cleaning memos, day 8 adds the protocols and day 10 the requests.
struct Thresholds {
    int requests_day = 10, protocols_day = 8, cleaning_memo_day = 4;
};

// Sets just the three days. The rule groups and the other fields keep what GameTuning starts with,
// and the tests then assign the groups they need.
GameTuning tuning_with(Thresholds days) {
    GameTuning t;
    t.requests_day = days.requests_day;
    t.protocols_day = days.protocols_day;
    t.cleaning_memo_day = days.cleaning_memo_day;
    return t;
}

}  // namespace

// Each row sets one field, apart from the first, which sets none, and the last two, which set two.
// A wrong result therefore points at a single field's comparison.
TEST(RuleConditions, EachFieldHoldsOnlyForItsValue) {
    World w;
    struct Case {
        const char* what;
        RuleConditionParams condition;
        bool applies;
    };
    // Starts from a condition with every field unset and lets the given lambda change it. The
    // parameter is auto because every lambda in the table has its own type.
    auto with = [](auto set) {
        RuleConditionParams c;
        set(c);
        return c;
    };
    // Differs from the World's file in id and type but shares its name, so the row using it passes
    // only if items are compared by name. The next item is the reverse: the same type, another
    // name.
    auto other_file =
        std::make_shared<ItemParams>(ItemParams{"x", "Courier log", "", "", ItemParams::TYPES::TRASH, {}});
    auto unknown_item = std::make_shared<ItemParams>(ItemParams{"y", "Seed", "", "", ItemParams::TYPES::FILE, {}});
    // Most fields come as a pair, one value the World has and one it lacks. The body name is
    // matched as a part of the whole with exact capitals: "l Arr" begins at the third letter of
    // "Vol Arrek", while "vol" is not in it. The damage time is an upper limit, so a body two days
    // dead passes TWO_DAYS and fails ONE_DAY.
    const Case cases[] = {
        {"every field at none", {}, true},
        {"occupation", with([](auto& c) { c.occupation = CaseParams::OCCUPATIONS::POLICE; }), true},
        {"other occupation", with([](auto& c) { c.occupation = CaseParams::OCCUPATIONS::MILITARY; }), false},
        {"name inside", with([](auto& c) { c.body_name = "l Arr"; }), true},
        {"name with other capitals", with([](auto& c) { c.body_name = "vol"; }), false},
        {"feature", with([](auto& c) { c.feature = FeatureParams::TYPES::SCAR; }), true},
        {"other feature", with([](auto& c) { c.feature = FeatureParams::TYPES::MOLE; }), false},
        {"race", with([](auto& c) { c.race = AlienParams::RACES::NARL; }), true},
        {"other race", with([](auto& c) { c.race = AlienParams::RACES::FARNUX; }), false},
        {"colour", with([](auto& c) { c.color = AlienParams::COLOR::GREEN; }), true},
        {"other colour", with([](auto& c) { c.color = AlienParams::COLOR::RED; }), false},
        {"limb damage", with([](auto& c) { c.damage = DamageTypes::TYPES::BURNED; }), true},
        {"damage absent", with([](auto& c) { c.damage = DamageTypes::TYPES::IMPACTED; }), false},
        {"disease", with([](auto& c) { c.disease = DiseaseTypes::TYPES::NEURACIS; }), true},
        {"disease absent", with([](auto& c) { c.disease = DiseaseTypes::TYPES::ZYMOTOX; }), false},
        {"died two days ago, at most two", with([](auto& c) { c.damage_time = Damaged::TIME::TWO_DAYS; }), true},
        {"died two days ago, at most one", with([](auto& c) { c.damage_time = Damaged::TIME::ONE_DAY; }), false},
        {"item type", with([](auto& c) { c.item_type = ItemParams::TYPES::FILE; }), true},
        {"item type absent", with([](auto& c) { c.item_type = ItemParams::TYPES::TRASH; }), false},
        {"organ condition", with([](auto& c) { c.organ_condition = OrganParams::CONDITIONS::DISEASED; }), true},
        {"organ condition absent", with([](auto& c) { c.organ_condition = OrganParams::CONDITIONS::FAILED; }), false},
        {"organ type", with([](auto& c) { c.organ_type = OrganParams::TYPES::Kardon; }), true},
        {"organ type absent", with([](auto& c) { c.organ_type = OrganParams::TYPES::Grolnix; }), false},
        {"an item of the same name", with([&](auto& c) { c.item = other_file; }), true},
        {"an item of another name", with([&](auto& c) { c.item = unknown_item; }), false},
        {"all set fields hold", with([](auto& c) {
             // Set fields are joined by "and": both of these match the World.
             c.race = AlienParams::RACES::NARL;
             c.occupation = CaseParams::OCCUPATIONS::POLICE;
         }),
         true},
        {"one of them fails", with([](auto& c) {
             // The race still matches here, so the false result comes from the occupation alone.
             c.race = AlienParams::RACES::NARL;
             c.occupation = CaseParams::OCCUPATIONS::MILITARY;
         }),
         false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's text
    // tells which one it was.
    for (const Case& c : cases)
        EXPECT_EQ(RuleResolver::applies(RuleParams{-1, c.condition, {}}, w.on_table), c.applies) << c.what;
}

TEST(RuleConditions, DamageTimeReadsTheFirstCauseAndFailsWithoutOne) {
    struct Case {
        Damaged::TIME died, at_most;
        bool applies;
    };
    // The limit is inclusive: ONE_DAY against ONE_DAY holds, and TWO_DAYS against ONE_DAY does
    // not. The rows at both ends show that the comparison follows the order from the shortest time
    // to the longest.
    for (Case c : {Case{Damaged::TIME::LESS_DAY, Damaged::TIME::ONE_DAY, true},
                   {Damaged::TIME::ONE_DAY, Damaged::TIME::ONE_DAY, true},
                   {Damaged::TIME::TWO_DAYS, Damaged::TIME::ONE_DAY, false},
                   {Damaged::TIME::MORE_THREE_DAYS, Damaged::TIME::MORE_THREE_DAYS, true}}) {
        World w;
        // Copying the finding keeps its limb, its damage and its mark as the cause, so the time is
        // the one thing that varies between rows.
        auto limb = std::make_shared<DamagedLimbs>(*w.body.damaged_limbs[0]);
        limb->how_long = c.died;
        w.body.damaged_limbs = {limb};
        RuleConditionParams condition;
        condition.damage_time = c.at_most;
        EXPECT_EQ(RuleResolver::applies(RuleParams{-1, condition, {}}, w.on_table), c.applies)
            << int(c.died) << " against " << int(c.at_most);
    }
    // An organ cause counts when no limb finding is the cause; none at all fails.
    World w;
    auto limb = std::make_shared<DamagedLimbs>(*w.body.damaged_limbs[0]);
    limb->is_cause = false;
    w.body.damaged_limbs = {limb};
    RuleConditionParams condition;
    // A body dead for more than three days passes this limit in the table above, so the failure
    // below can come only from there being no cause to read.
    condition.damage_time = Damaged::TIME::MORE_THREE_DAYS;
    EXPECT_FALSE(RuleResolver::applies(RuleParams{-1, condition, {}}, w.on_table));
    auto organ = std::make_shared<DamagedOrgans>(*w.body.damaged_organs[0]);
    organ->is_cause = true;
    // Three days passes the limit of more than three and fails the limit of two, which shows that
    // the organ's own time is read once it is the cause.
    organ->how_long = Damaged::TIME::THREE_DAYS;
    w.body.damaged_organs = {organ};
    EXPECT_TRUE(RuleResolver::applies(RuleParams{-1, condition, {}}, w.on_table));
    condition.damage_time = Damaged::TIME::TWO_DAYS;
    EXPECT_FALSE(RuleResolver::applies(RuleParams{-1, condition, {}}, w.on_table));
}

TEST(RuleConditions, ObjectsSentToADropZoneStillCount) {
    World w;
    // The item moves from one place to another and the organ gets a destination. Neither may take
    // them out of the conditions, since the player can sort objects before the rules are resolved.
    w.on_table.items[0].place = DataEnums::DESTINATIONS::OBSERVATION;
    w.on_table.organs[0].entry.destination = DataEnums::DESTINATIONS::DISPOSITION;
    RuleConditionParams condition;
    condition.item_type = ItemParams::TYPES::FILE;
    condition.organ_type = OrganParams::TYPES::Kardon;
    condition.organ_condition = OrganParams::CONDITIONS::DISEASED;
    EXPECT_TRUE(RuleResolver::applies(RuleParams{-1, condition, {}}, w.on_table));
}

TEST(RuleFilling, ARuleFillsOneDestinationPlaceTheFirstWhoseSlotIsFree) {
    World w;
    RuleResolver resolver;
    // Both conditions hold for the World, so each rule built from this could claim either of two
    // slots. That makes the choice of slot visible.
    RuleConditionParams both;
    both.item_type = ItemParams::TYPES::FILE;
    both.organ_condition = OrganParams::CONDITIONS::DISEASED;
    // The first takes the item slot; the second, with it filled, the organ-condition slot.
    resolver.comparing_to_protocol(*rule(both, destination(Destination::DISPOSITION)), w.on_table, nullptr);
    resolver.comparing_to_protocol(*rule(both, destination(Destination::INVESTIGATION)), w.on_table, nullptr);
    EXPECT_EQ(resolver.is_action_set.item[ItemParams::TYPES::FILE], Destination::DISPOSITION);
    EXPECT_EQ(resolver.is_action_set.organ[OrganParams::CONDITIONS::DISEASED], Destination::INVESTIGATION);

    // A disease gets its entry from the first rule naming it only; then the organ type.
    RuleConditionParams disease;
    disease.disease = DiseaseTypes::TYPES::NEURACIS;
    disease.organ_type = OrganParams::TYPES::Kardon;
    // Three rules with the same condition and different destinations. KEEP goes to the disease,
    // ANY finds that filled and goes to the organ type, and DISPOSITION finds both filled and is
    // dropped.
    resolver.comparing_to_protocol(*rule(disease, destination(Destination::KEEP)), w.on_table, nullptr);
    resolver.comparing_to_protocol(*rule(disease, destination(Destination::ANY)), w.on_table, nullptr);
    resolver.comparing_to_protocol(*rule(disease, destination(Destination::DISPOSITION)), w.on_table, nullptr);
    // Comparing whole maps also proves that no other disease got an entry.
    EXPECT_EQ(resolver.is_action_set.spec_organ_diseases,
              (std::map<DiseaseTypes::TYPES, Destination>{{DiseaseTypes::TYPES::NEURACIS, Destination::KEEP}}));
    EXPECT_EQ(resolver.is_action_set.spec_organ_types,
              (std::map<OrganParams::TYPES, Destination>{{OrganParams::TYPES::Kardon, Destination::ANY}}));
    EXPECT_FALSE(resolver.is_action_set.spec_item);
}

TEST(RuleFilling, ConditionsOnTheCaseAndTheHarmsFillNoDestination) {
    World w;
    RuleResolver resolver;
    // All of these fields match the World, so the rule applies and its cleaning and disposal are
    // taken. None of them names an item or an organ, so the destination KEEP has no slot to go to.
    RuleConditionParams c;
    c.occupation = CaseParams::OCCUPATIONS::POLICE;
    c.race = AlienParams::RACES::NARL;
    c.color = AlienParams::COLOR::GREEN;
    c.damage = DamageTypes::TYPES::BURNED;
    c.damage_time = Damaged::TIME::MORE_THREE_DAYS;
    resolver.comparing_to_protocol(*rule(c, {Cleaning::FORBIDDEN, Disposal::BURIAL, Destination::KEEP}), w.on_table,
                                   nullptr);
    const ActionTable& t = resolver.is_action_set;
    EXPECT_EQ(t.cleaning, Cleaning::FORBIDDEN);
    EXPECT_EQ(t.disposal, Disposal::BURIAL);
    // This says no more than that some slot is empty, so the loop and the line after it look at
    // the item slots and the specific entries one by one.
    EXPECT_TRUE(t.any_item_or_organ_slot_empty());
    for (const auto& [type, slot] : t.item) EXPECT_FALSE(slot) << enum_name(type);
    EXPECT_TRUE(t.spec_organ_types.empty() && t.spec_organ_diseases.empty() && !t.spec_item);
}

TEST(RuleFilling, ARuleThatDoesNotApplyFillsNothingAndAFilledSlotIsKept) {
    World w;
    RuleResolver resolver;
    RuleConditionParams fails;
    // The body is a NARL, so neither part of this rule's action may reach the table.
    fails.race = AlienParams::RACES::FARNUX;
    resolver.comparing_to_protocol(*rule(fails, {Cleaning::MANDATORY, Disposal::BURIAL, Destination::NONE}), w.on_table,
                                   nullptr);
    EXPECT_FALSE(resolver.is_action_set.cleaning);
    EXPECT_FALSE(resolver.is_action_set.disposal);
    // Both rules apply without conditions, so the order of the calls alone decides: FORBIDDEN is
    // first and MANDATORY finds the slot taken.
    resolver.comparing_to_protocol(*rule({}, cleaning(Cleaning::FORBIDDEN)), w.on_table, nullptr);
    resolver.comparing_to_protocol(*rule({}, cleaning(Cleaning::MANDATORY)), w.on_table, nullptr);
    EXPECT_EQ(resolver.is_action_set.cleaning, Cleaning::FORBIDDEN);
}

TEST(RuleFilling, TheDefaultMemoIsThatRecordAndFillsOnlyEmptyItemAndOrganSlots) {
    World w;
    RuleResolver resolver;
    RuleConditionParams file;
    file.item_type = ItemParams::TYPES::FILE;
    // Takes the FILE slot before the memo runs, so that the memo's KEEP can be seen to leave it
    // alone.
    resolver.comparing_to_protocol(*rule(file, destination(Destination::INVESTIGATION)), w.on_table, nullptr);
    // A condition the body fails: as the default memo it applies all the same.
    RuleConditionParams fails;
    fails.race = AlienParams::RACES::FARNUX;
    // An ordinary rule with this field could fill the entry for that organ type. The memo must
    // not, which the empty spec_organ_types below confirms.
    fails.organ_type = OrganParams::TYPES::Kardon;
    const auto memo = rule(fails, {Cleaning::ANY, Disposal::ANY, Destination::KEEP});
    // A rule that reads the same is not the memo.
    resolver.comparing_to_protocol(*rule(fails, memo->action), w.on_table, memo.get());
    EXPECT_FALSE(resolver.is_action_set.cleaning);
    resolver.comparing_to_protocol(*memo, w.on_table, memo.get());
    const ActionTable& t = resolver.is_action_set;
    EXPECT_EQ(t.cleaning, Cleaning::ANY);
    // FILE keeps the earlier rule's destination, while TRASH and FAILED, which no rule had
    // claimed, get the memo's KEEP.
    EXPECT_EQ(t.item.at(ItemParams::TYPES::FILE), Destination::INVESTIGATION);
    EXPECT_EQ(t.item.at(ItemParams::TYPES::TRASH), Destination::KEEP);
    EXPECT_EQ(t.organ.at(OrganParams::CONDITIONS::FAILED), Destination::KEEP);
    EXPECT_TRUE(t.spec_organ_types.empty());
    EXPECT_FALSE(t.spec_item);
    EXPECT_FALSE(t.is_complete());  // the item a rule names is still open
}

TEST(RulePrecedence, GroupsByDayAndFirstToFillWins) {
    World w;
    // Every group demands a different cleaning and disposal; the winner tells which ran first.
    GameTuning base = tuning_with({});
    base.protocols = {rule({}, {Cleaning::ANY, Disposal::BURIAL, Destination::NONE})};
    base.cleaning_memo = {rule({}, cleaning(Cleaning::MANDATORY))};
    base.util_memo = {rule({}, disposal(Disposal::CRYONICS))};
    base.default_memos = rule({}, {Cleaning::FORBIDDEN, Disposal::NO_BURIAL, Destination::KEEP});
    // Settles disposal but not cleaning, so on day 10 the cleaning still comes from the next group
    // that has one.
    const Rules requests = {rule({}, disposal(Disposal::NO_CRYONICS))};
    const Rules none;
    struct Case {
        const char* what;
        int day;
        // A reference, so the rules it names must outlive the table. Both are locals declared
        // before it.
        const Rules& requests;
        Cleaning cleaning;
        Disposal disposal;
    };
    // The day 4 and day 8 rows pass requests too, and their NO_CRYONICS must not show up because
    // day 10 has not come. On day 10 with requests, disposal is NO_CRYONICS from the request and
    // cleaning is ANY from the protocol.
    const Case cases[] = {
        {"before every threshold: the default memo alone", 2, none, Cleaning::FORBIDDEN, Disposal::NO_BURIAL},
        {"memos from their day, before the default", 4, requests, Cleaning::MANDATORY, Disposal::CRYONICS},
        {"protocols before the memos", 8, requests, Cleaning::ANY, Disposal::BURIAL},
        {"requests before the protocols", 10, requests, Cleaning::ANY, Disposal::NO_CRYONICS},
        {"no request today: as before their day", 10, none, Cleaning::ANY, Disposal::BURIAL},
    };
    for (const Case& c : cases) {
        // A new resolver for each row, so that slots filled in one row cannot decide the next.
        RuleResolver resolver;
        resolver._find_applicable_conditions({c.day, base, c.requests}, w.on_table);
        EXPECT_EQ(resolver.is_action_set.cleaning, c.cleaning) << c.what;
        EXPECT_EQ(resolver.is_action_set.disposal, c.disposal) << c.what;
    }
}

TEST(RulePrecedence, EachMemoGuardIsReadJustBeforeItsGroupAndAGroupStopsWhenComplete) {
    World w;
    GameTuning t = tuning_with({});
    // The cleaning memo also settles disposal, so the disposal memos never run.
    t.cleaning_memo = {rule({}, {Cleaning::MANDATORY, Disposal::BURIAL, Destination::NONE})};
    t.util_memo = {rule({}, disposal(Disposal::CRYONICS))};
    RuleConditionParams named;
    // A copy of the World's file has the same name, which is enough for the condition to hold.
    named.item = std::make_shared<ItemParams>(w.file);
    // Complete after the first: the second item memo is never reached.
    t.item_memo = {rule(named, {Cleaning::ANY, Disposal::ANY, Destination::DISPOSITION}),
                   rule(RuleConditionParams{}, {Cleaning::ANY, Disposal::ANY, Destination::NONE})};
    t.default_memos = rule({}, destination(Destination::KEEP));
    RuleResolver resolver;
    // Day 5 is past the cleaning memos' day 4 and before the protocols' day 8, so the result comes
    // from memos alone.
    resolver._find_applicable_conditions({5, t, {}}, w.on_table);
    EXPECT_EQ(resolver.is_action_set.disposal, Disposal::BURIAL);
    EXPECT_EQ(resolver.is_action_set.spec_item, Destination::DISPOSITION);
    // The item memo put its destination in the entry for the named item, not in the slot for its
    // type. The FILE slot was still free when the default memo came, hence KEEP.
    EXPECT_EQ(resolver.is_action_set.item.at(ItemParams::TYPES::FILE), Destination::KEEP);

    // Filled by the memos but the item slots: the default memo fills them and the table is complete.
    t.item_memo = {rule(named, destination(Destination::DISPOSITION))};
    resolver._find_applicable_conditions({5, t, {}}, w.on_table);
    EXPECT_TRUE(resolver._all_actions_set());
}

TEST(RuleReader, ReadsMembersByNameAndResolvesTheItemById) {
    const ItemTable items = {
        {"log", std::make_shared<ItemParams>(ItemParams{"log", "Log", "", "", ItemParams::TYPES::FILE, {}})}};
    // Three rules: one whose values all resolve, one with an unknown race, item and cleaning, and
    // one without a condition and with an empty action.
    const nlohmann::ordered_json doc = {
        {"rules",
         {{{"condition", {{"race", "NARL"}, {"item", "log"}, {"damage_time", "ONE_DAY"}}},
           {"action", {{"cleaning", "FORBIDDEN"}, {"disposal", "NO_BURIAL"}, {"destination", "INVESTIGATION"}}}},
          {{"condition", {{"race", "NOBODY"}, {"item", "seed"}}}, {"action", {{"cleaning", "SOMETIMES"}}}},
          {{"action", nlohmann::ordered_json::object()}}}}};
    // Faults are expected here, so they are collected and read back below.
    engine::FaultLog log(engine::FaultLog::Echo::quiet);
    engine::ContentReader reader(doc, "game.json", "", log);
    const Rules rules = read_rules(reader, "rules", items);
    // A rule with faults still takes its place in the list, so the indexes stay those of the
    // document. ASSERT, because rules[0] is used next.
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0]->condition.race, AlienParams::RACES::NARL);
    // Compares pointers: the rule shares the table's item instead of holding a copy.
    EXPECT_EQ(rules[0]->condition.item, items.at("log"));
    EXPECT_EQ(rules[0]->condition.damage_time, Damaged::TIME::ONE_DAY);
    EXPECT_EQ(rules[0]->action.destination, Destination::INVESTIGATION);
    std::vector<std::string> fields;
    for (const auto& fault : log.faults()) fields.push_back(fault.field);
    // The order is that of reading: rule by rule, condition before action. A missing condition is
    // one fault, while the empty action of the last rule and the members left out of the second
    // rule's action are none.
    EXPECT_EQ(fields, (std::vector<std::string>{"rules[1].condition.race", "rules[1].condition.item",
                                                "rules[1].action.cleaning", "rules[2].condition"}));
}
