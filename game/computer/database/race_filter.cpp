/*
 * Filters the catalogue, then sorts what is left, and returns pointers into the caller's map, so
 * that map must outlive the result.
 */
#include "game/computer/database/race_filter.h"

#include <algorithm>
#include <cctype>

namespace xenopsy {

namespace {

bool less_ignoring_case(std::string_view a, std::string_view b) {
    // tolower needs a value in the unsigned char range; a negative char passed straight in is
    // undefined behaviour.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool RaceFilter::passes(const AlienParams& race) const {
    if (color != -1 && int(race.color) != color) return false;
    if (height != -1 && int(race.height) != height) return false;
    return weight == -1 || race.get_limb_amount() == weight;
}

std::vector<const AlienParams*> update_race_array(const std::map<AlienParams::RACES, AlienParams>& aliens,
                                                  const RaceFilter& filter, const std::map<int, int>& verified,
                                                  std::optional<AlienParams::RACES> body_race) {
    std::vector<const AlienParams*> out;
    out.reserve(aliens.size());
    for (const auto& [key, race] : aliens)
        if (filter.passes(race)) out.push_back(&race);
    // True when the species was verified for the very species on the table: with 2 mapped to 5 and
    // a body of 5, species 2 qualifies, and with a body of 6 it does not. Without a body the list
    // is by name alone.
    const auto stands_for_body = [&](const AlienParams* race) {
        if (!body_race) return false;
        const auto found = verified.find(int(race->race));
        return found != verified.end() && found->second == int(*body_race);
    };
    std::sort(out.begin(), out.end(), [&](const AlienParams* a, const AlienParams* b) {
        const bool first_a = stands_for_body(a), first_b = stands_for_body(b);
        if (first_a != first_b) return first_a;
        return less_ignoring_case(enum_name(a->race), enum_name(b->race));
    });
    return out;
}

}  // namespace xenopsy
