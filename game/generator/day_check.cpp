/*
 * Checks the catalogue's days for content that would leave a day unplayable or its puzzle
 * unreadable. check_days walks the days in order, tests the day as a whole, then the tools its
 * bodies need, then each level. A level with a body has that body and its cases checked; one
 * without is checked for whether a body could be generated for it. Faults go to the log with the
 * file and the path inside it, and the walk goes on after each, so one run gathers the faults of
 * all days.
 */
#include "game/generator/day_check.h"

#include <algorithm>
#include <set>

#include "engine/core/restrict_false_positive.h"
#include "game/generator/body_draws.h"
#include "game/records/body_check.h"
#include "game/records/day_loader.h"

namespace xenopsy {

namespace {

// The names alone do not count as a hint, so a day needs at least one of these flags.
bool has_hint(const DayParams& day) {
    return day.case_photo || day.case_race || day.case_chars || day.case_feature || day.case_age || day.case_time ||
           day.case_occupation || day.case_requests;
}

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
void check_case(const CaseParams& authored, const Catalogue& catalogue, const std::string& file,
                const std::string& path, engine::FaultLog& log) {
    // NONE passes here, since an authored case may leave its species open; callers that need one
    // test for it themselves.
    if (authored.race != AlienParams::RACES::NONE && !catalogue.ALIENS.contains(authored.race))
        log.add(file, path + ".race", "\"" + std::string(enum_name(authored.race)) + "\" has no species record");
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END
XENOPSY_RESTRICT_FALSE_POSITIVE_END

// A level without a body has one generated as it comes in: of its own case's species,
// else of one of the day's; each of them must make a body that holds to the harm system.
void check_generation(const LevelParams& level, const DayParams& day, int index, const Catalogue& catalogue,
                      const std::string& file, const std::string& path, engine::FaultLog& log) {
    // A case that names a species narrows the choice to that one, so faults of the day's other
    // species do not matter for this level.
    const bool own_species = level.case_ && level.case_->race != AlienParams::RACES::NONE;
    const std::vector<AlienParams::RACES> species = own_species ? std::vector{level.case_->race} : day.day_aliens;
    if (species.empty())
        return log.add(file, path + ".body",
                       "no body, and no species to generate one from: give a body, a case with a species, or the "
                       "day's day_aliens");
    // One line per fault, however many species share it.
    std::set<std::string> faults;
    // From BodyDraws::HARMLESS_FROM_DAY on, the fault text names no race, so a day 6 level with
    // four species logs one line instead of four. Faults that name their race stay separate, one
    // per race.
    for (AlienParams::RACES race : species)
        if (std::string fault = BodyDraws::generation_fault(catalogue, race, index); !fault.empty())
            faults.insert(std::move(fault));
    for (const std::string& fault : faults) log.add(file, path + ".body", "no body, and " + fault);
}

void check_level(const LevelParams& level, const DayParams& day, int index, const Catalogue& catalogue,
                 const std::string& file, const std::string& path, engine::FaultLog& log) {
    // Without a body there is no species to compare the case with, so the level is judged by what
    // could be generated for it.
    if (!level.body) return check_generation(level, day, index, catalogue, file, path, log);
    check_body(*level.body, catalogue, file, path + ".body", log);
    if (level.case_) {
        check_case(*level.case_, catalogue, file, path + ".case", log);
        // An open species is not a mismatch; only a named one that differs from the body's is
        // logged.
        if (level.case_->race != AlienParams::RACES::NONE && level.case_->race != level.body->alien)
            log.add(file, path + ".case.race", "the body's own case is of the body's species");
    }
    for (std::size_t i = 0; i < level.case_pool.size(); ++i) {
        const std::string case_path = path + ".case_pool[" + std::to_string(i) + "]";
        // A named species without a record is logged here and an open one below, so a card gets at
        // most one line about its race.
        check_case(*level.case_pool[i], catalogue, file, case_path, log);
        // A card without a species shows nothing to compare.
        if (level.case_pool[i]->race == AlienParams::RACES::NONE) log.add(file, case_path + ".race", "missing");
    }
}

bool is_locked(const DayParams& day, ToolParams::TYPES tool) {
    return std::find(day.locked_tools.begin(), day.locked_tools.end(), tool) != day.locked_tools.end();
}

// The lever waits for a cause on every body and, from util_memo_day, for a toe tag: a day
// that locks the tool giving it could never be finished.
void check_needed_tools(const DayParams& day, int index, const GameTuning& tuning, const std::string& file,
                        engine::FaultLog& log) {
    // This is the day from which pay_body also counts disposal. A day without levels is left out,
    // as it has no body to tag.
    if (is_locked(day, ToolParams::TYPES::TAGS) && index >= tuning.util_memo_day && !day.levels.empty())
        log.add(file, "locked_tools", "TAGS is locked on a day from util_memo_day, whose bodies need a toe tag");
    // The remaining test concerns only the damage detector, so a day that leaves it unlocked is
    // done.
    if (!is_locked(day, ToolParams::TYPES::DAMAGE)) return;
    // Locking the detector is fine when every report already gives the cause. The first level
    // without one ends the search, so a day gets one such line even if several levels lack it.
    for (const auto& [key, level] : day.levels)
        if (!level.report || !level.report->cause)
            return log.add(file, "locked_tools",
                           "DAMAGE is locked, yet levels[" + std::to_string(key) +
                               "] has no cause given: only the damage detector finds one");
}

}  // namespace

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
void check_days(const Catalogue& catalogue, const GameTuning& tuning, engine::FaultLog& log) {
    for (std::size_t index = 0; index < catalogue.DAYS.size(); ++index) {
        const DayParams& day = catalogue.DAYS[index];
        // The position in DAYS is the day's number, and it serves for the file name, the memo days
        // and the generation rules alike.
        const std::string file = day_files::file_of(static_cast<int>(index));
        if (!has_hint(day)) log.add(file, "", "no case hint: the case cards would show only names");
        // A set, so a species listed twice counts once: a day that names the same one two times
        // has a single species and fails the test for two.
        const std::set<AlienParams::RACES> species(day.day_aliens.begin(), day.day_aliens.end());
        if (day.reveals_species() && species.size() < 2)
            log.add(file, "day_aliens", "a day that reveals species draws decoys from at least two");
        for (AlienParams::RACES race : species)
            if (!catalogue.ALIENS.contains(race))
                log.add(file, "day_aliens", "\"" + std::string(enum_name(race)) + "\" has no species record");
        if (day.levels.empty()) log.add(file, "levels", "no bodies: the day could never be worked");
        // The limit itself is allowed; only a day with more bodies than that is logged.
        if (day.levels.size() > std::size_t(MAX_DAY_LEVELS))
            log.add(file, "levels",
                    std::to_string(day.levels.size()) + " bodies, more than the " + std::to_string(MAX_DAY_LEVELS) +
                        " a day may have");
        check_needed_tools(day, int(index), tuning, file, log);
        // The path uses the level's own key, not a running count, so it matches the key the level
        // is stored under.
        for (const auto& [key, level] : day.levels)
            check_level(level, day, int(index), catalogue, file, "levels[" + std::to_string(key) + "]", log);
    }
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END

}  // namespace xenopsy
