/*
 * Looks for mistakes in the days already held by the catalogue and logs each one with its file and
 * field path. check_days goes through the days by index, tests the day's own settings, then hands
 * each level to check_level, which passes the body to the body check and the cases to check_case.
 * The catalogue is only read, and a fault in one level does not stop the check of the next.
 */
#include "game/records/day_check.h"

#include <set>

#include "engine/core/restrict_false_positive.h"
#include "game/records/body_check.h"
#include "game/records/day_loader.h"

namespace xenopsy {

namespace {

bool has_hint(const DayParams& day) {
    return day.case_photo || day.case_race || day.case_chars || day.case_feature || day.case_age || day.case_time ||
           day.case_occupation || day.case_requests;
}

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
void check_case(const CaseParams& authored, const Catalogue& catalogue, const std::string& file,
                const std::string& path, engine::FaultLog& log) {
    if (authored.race != AlienParams::RACES::NONE && !catalogue.ALIENS.contains(authored.race))
        log.add(file, path + ".race", "\"" + std::string(enum_name(authored.race)) + "\" has no species record");
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END
XENOPSY_RESTRICT_FALSE_POSITIVE_END

void check_level(const LevelParams& level, const Catalogue& catalogue, const std::string& file, const std::string& path,
                 engine::FaultLog& log) {
    // The species comparison below reads the body, so a level without one ends here and its cases
    // go unchecked.
    if (!level.body) return log.add(file, path + ".body", "every level needs a body");
    check_body(*level.body, catalogue, file, path + ".body", log);
    if (level.case_) {
        check_case(*level.case_, catalogue, file, path + ".case", log);
        // The level's own case may leave its species out; only a stated one has to match the
        // body's.
        if (level.case_->race != AlienParams::RACES::NONE && level.case_->race != level.body->alien)
            log.add(file, path + ".case.race", "the body's own case is of the body's species");
    }
    for (std::size_t i = 0; i < level.case_pool.size(); ++i) {
        const std::string case_path = path + ".case_pool[" + std::to_string(i) + "]";
        // check_case passes over a species of NONE, so the pool has its own test for that below.
        check_case(*level.case_pool[i], catalogue, file, case_path, log);
        // A card without a species shows nothing to compare.
        if (level.case_pool[i]->race == AlienParams::RACES::NONE) log.add(file, case_path + ".race", "missing");
    }
}

}  // namespace

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
void check_days(const Catalogue& catalogue, engine::FaultLog& log) {
    for (std::size_t index = 0; index < catalogue.DAYS.size(); ++index) {
        const DayParams& day = catalogue.DAYS[index];
        // The position in DAYS is the day's number, so index 3 logs its faults under
        // days/day_03.json.
        const std::string file = day_files::file_of(static_cast<int>(index));
        if (!has_hint(day)) log.add(file, "", "no case hint: the case cards would show only names");
        // As a set, a species listed twice counts once: a day that names one species two times has
        // size 1 and still fails the test for two.
        const std::set<AlienParams::RACES> species(day.day_aliens.begin(), day.day_aliens.end());
        if (day.reveals_species() && species.size() < 2)
            log.add(file, "day_aliens", "a day that reveals species draws decoys from at least two");
        for (AlienParams::RACES race : species)
            if (!catalogue.ALIENS.contains(race))
                log.add(file, "day_aliens", "\"" + std::string(enum_name(race)) + "\" has no species record");
        for (const auto& [key, level] : day.levels)
            check_level(level, catalogue, file, "levels[" + std::to_string(key) + "]", log);
    }
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END

}  // namespace xenopsy
