/*
 * Keeps the map one-to-one: a new verification first removes another species' entry with the same
 * value, then writes its own.
 */
#include "game/computer/database/verified_aliens.h"

namespace xenopsy {

std::optional<AlienParams::RACES> verify_alien(VerifiedAliens& verified, AlienParams::RACES race,
                                               std::optional<AlienParams::RACES> body_race) {
    if (!body_race) return std::nullopt;
    std::optional<AlienParams::RACES> taken_from;
    for (auto it = verified.begin(); it != verified.end(); ++it)
        if (it->second == int(*body_race) && it->first != int(race)) {
            taken_from = AlienParams::RACES(it->first);
            // Erasing invalidates `it`, so the loop must stop here; one match is enough because no
            // two entries share a value.
            verified.erase(it);
            break;
        }
    verified[int(race)] = int(*body_race);
    return taken_from;
}

bool unverify_alien(VerifiedAliens& verified, AlienParams::RACES race) { return verified.erase(int(race)) > 0; }

}  // namespace xenopsy
