#pragma once
// Which species the database lists for the filters set, and in what order: the
// species the player verified for the true species of the body on the table first,
// the rest by name. Kept apart from the list's rows so every body can re-sort it cheaply.

#include <map>
#include <optional>
#include <vector>

#include "game/records/alien_params.h"

namespace xenopsy {

struct RaceFilter {
    // -1 is off; otherwise a colour, a height, or a number of limbs.
    int color = -1;
    int height = -1;
    // Named for weight by the menu, it compares the number of limbs.
    int weight = -1;

    bool passes(const AlienParams& race) const;
};

// `verified` maps a database species to the true species it was verified for;
// `body_race` is the true species of the body on the table, if one lies there.
std::vector<const AlienParams*> update_race_array(const std::map<AlienParams::RACES, AlienParams>& aliens,
                                                  const RaceFilter& filter, const std::map<int, int>& verified,
                                                  std::optional<AlienParams::RACES> body_race);

}  // namespace xenopsy
