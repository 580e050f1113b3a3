/*
 * Walks the catalogue's days and logs a fault for what would leave the player guessing. For each
 * day it first compares the looks of the species in play, then goes through the authored bodies
 * and checks the finding lists that the day's unlocked tools open. Nothing is changed: results
 * leave only through the log, and one fault does not stop the checks after it.
 */
#include "game/generator/day_fairness_check.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "game/records/day_loader.h"

namespace xenopsy {

namespace {

bool locked(const DayParams& day, ToolParams::TYPES tool) {
    return std::find(day.locked_tools.begin(), day.locked_tools.end(), tool) != day.locked_tools.end();
}

// Why pressing `finding` as the cause is wrong, or that it is not.
template <typename Finding>
bool explained(const Finding& finding) {
    // A stated reason is enough, whatever it says; NONE stands for no reason given.
    if (finding.is_cause || finding.why_not != Damaged::REASONS::NONE) return true;
    // The requires test lets one template serve finding types with and without an indirect_cause
    // member; a type without it falls through to false.
    if constexpr (requires { finding.indirect_cause; }) return finding.indirect_cause;
    return false;
}

template <typename Findings>
void check_findings(const Findings& findings, const char* key, const BodyParams& body, const std::string& file,
                    const std::string& path, engine::FaultLog& log) {
    // Empty entries are skipped but still counted, so the logged index matches the position in the
    // authored list.
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (findings[i] && !explained(*findings[i]))
            log.add(file, path + "." + key + "[" + std::to_string(i) + "]",
                    "on the " + std::string(enum_name(body.alien)) +
                        " body the day's tools let the player press it, but it is neither the cause nor an "
                        "indirect cause and has no why_not");
}

// Two species the player can only tell apart by their look, on a day that reveals only the species.
void check_look_alikes(const DayParams& day, const Catalogue& catalogue, const std::string& file,
                       engine::FaultLog& log) {
    // One further revealed trait is enough to skip the comparison.
    if (day.case_age || day.case_time || day.case_feature || day.case_occupation) return;
    // Level bodies may use species that day_aliens leaves out, so both sources are joined; the set
    // drops duplicates, so a species is never compared with itself.
    std::set<AlienParams::RACES> species(day.day_aliens.begin(), day.day_aliens.end());
    for (const auto& [key, level] : day.levels)
        if (level.body) species.insert(level.body->alien);
    using Look = std::tuple<AlienParams::COLOR, AlienParams::HEIGHT, SkinParams::SKINS, std::vector<LimbParams::LIMBS>>;
    std::map<Look, AlienParams::RACES> seen;
    for (AlienParams::RACES race : species) {
        // A species without a record has no look to compare and is passed over here.
        const auto alien = catalogue.ALIENS.find(race);
        if (alien == catalogue.ALIENS.end()) continue;
        const AlienParams& a = alien->second;
        // emplace keeps the first species stored under a look. If A, B and C look alike, B and C
        // each get a fault naming A, so three species give two faults.
        const auto [other, fresh] = seen.emplace(Look{a.color, a.height, a.skin, a.limbs}, race);
        if (!fresh)
            log.add(file, "day_aliens",
                    std::string(enum_name(other->second)) + " and " + std::string(enum_name(race)) +
                        " share colour, height, skin and limbs: the day must reveal age, time, feature or "
                        "occupation too");
    }
}

}  // namespace

void check_days_fair(const Catalogue& catalogue, engine::FaultLog& log) {
    for (std::size_t index = 0; index < catalogue.DAYS.size(); ++index) {
        const DayParams& day = catalogue.DAYS[index];
        const std::string file = day_files::file_of(static_cast<int>(index));
        check_look_alikes(day, catalogue, file, log);
        for (const auto& [key, level] : day.levels) {
            if (!level.body) continue;
            const std::string path = "levels[" + std::to_string(key) + "].body";
            // Organ findings need both DAMAGE and AUTOPSY unlocked, hence the nesting: with DAMAGE
            // locked, neither limbs nor organs are checked even if AUTOPSY is open. Liquids depend
            // on LIQUID alone.
            if (!locked(day, ToolParams::TYPES::DAMAGE)) {
                check_findings(level.body->damaged_limbs, "damaged_limbs", *level.body, file, path, log);
                if (!locked(day, ToolParams::TYPES::AUTOPSY))
                    check_findings(level.body->damaged_organs, "damaged_organs", *level.body, file, path, log);
            }
            if (!locked(day, ToolParams::TYPES::LIQUID))
                check_findings(level.body->damaged_liquids, "damaged_liquids", *level.body, file, path, log);
        }
    }
}

}  // namespace xenopsy
