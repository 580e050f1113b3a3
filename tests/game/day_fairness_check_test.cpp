/*
 * Runs check_days_fair on small hand-built catalogues and compares the fields of the logged
 * faults, in order, with the expected ones. The tests start from the single day of one_day and
 * change its locked tools, reasons or species; an empty list means that the day passed.
 */
#include "game/generator/day_fairness_check.h"

#include <gtest/gtest.h>

#include <memory>

using namespace xenopsy;

namespace {

template <typename Harm>
std::shared_ptr<Harm> harm(bool cause, Damaged::REASONS why = Damaged::REASONS::NONE) {
    auto made = std::make_shared<Harm>();
    made->is_cause = cause;
    made->why_not = why;
    return made;
}

// One day with one NARL body: a limb cause, an organ harm and a substance change, none explained.
Catalogue one_day(std::vector<ToolParams::TYPES> locked) {
    Catalogue catalogue;
    auto body = std::make_shared<BodyParams>();
    body->alien = AlienParams::RACES::NARL;
    body->damaged_limbs = {harm<DamagedLimbs>(true)};
    body->damaged_organs = {harm<DamagedOrgans>(false)};
    body->damaged_liquids = {harm<DamagedLiquids>(false)};
    DayParams day;
    day.locked_tools = std::move(locked);
    day.levels[0].body = body;
    catalogue.DAYS = {day};
    return catalogue;
}

std::vector<std::string> faults(const Catalogue& catalogue) {
    // A quiet log keeps the expected faults out of the test output. Only the fields are compared,
    // so the messages may be reworded freely.
    engine::FaultLog log(engine::FaultLog::Echo::quiet);
    check_days_fair(catalogue, log);
    std::vector<std::string> fields;
    for (const auto& fault : log.faults()) fields.push_back(fault.field);
    return fields;
}

}  // namespace

TEST(DayFairness, EveryFindingTheDaysToolsReachMustSayWhyItIsNotTheCause) {
    using T = ToolParams::TYPES;
    const std::string organ = "levels[0].body.damaged_organs[0]", liquid = "levels[0].body.damaged_liquids[0]";
    struct Case {
        std::vector<T> locked;
        std::vector<std::string> faults;
    };
    // Locking AUTOPSY puts the organ harm out of reach and locking LIQUID the substance change, so
    // each lock removes one fault. The limb harm is the cause and needs no reason.
    for (const Case& c :
         {Case{{}, {organ, liquid}}, {{T::AUTOPSY}, {liquid}}, {{T::LIQUID}, {organ}}, {{T::AUTOPSY, T::LIQUID}, {}}})
        EXPECT_EQ(faults(one_day(c.locked)), c.faults) << c.locked.size() << " locked";

    Catalogue explained = one_day({});
    // The copy still shares its harms with the first body, so whole lists are replaced instead of
    // editing the harms in them.
    auto body = std::make_shared<BodyParams>(*explained.DAYS[0].levels[0].body);
    auto indirect = harm<DamagedOrgans>(false);
    // Being an indirect cause is explanation enough, even with the reason left at NONE.
    indirect->indirect_cause = true;
    body->damaged_organs = {indirect};
    body->damaged_liquids = {harm<DamagedLiquids>(false, Damaged::REASONS::CONDITION)};
    explained.DAYS[0].levels[0].body = body;
    EXPECT_TRUE(faults(explained).empty());
}

TEST(DayFairness, LookAlikeSpeciesNeedAHintBeyondTheSpecies) {
    // With both tools locked the unexplained harms raise no fault, which leaves the species as the
    // only thing to report.
    Catalogue catalogue = one_day({ToolParams::TYPES::AUTOPSY, ToolParams::TYPES::LIQUID});
    for (auto race : {AlienParams::RACES::FARNUX, AlienParams::RACES::VURNAXI, AlienParams::RACES::NARL}) {
        AlienParams alien;
        alien.race = race;
        // FARNUX and VURNAXI differ in nothing but their race, while NARL also differs in colour.
        alien.color = race == AlienParams::RACES::NARL ? AlienParams::COLOR::GRAY : AlienParams::COLOR::YELLOW;
        catalogue.ALIENS[race] = alien;
    }
    catalogue.DAYS[0].day_aliens = {AlienParams::RACES::FARNUX, AlienParams::RACES::VURNAXI};
    EXPECT_EQ(faults(catalogue), (std::vector<std::string>{"day_aliens"}));
    catalogue.DAYS[0].case_age = true;
    EXPECT_TRUE(faults(catalogue).empty());
    // Switched off again, so the last pair passes by its colours and not by the age hint.
    catalogue.DAYS[0].case_age = false;
    catalogue.DAYS[0].day_aliens = {AlienParams::RACES::FARNUX, AlienParams::RACES::NARL};
    EXPECT_TRUE(faults(catalogue).empty());
}
