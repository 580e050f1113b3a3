/*
 * Draws the details of a case by gathering the allowed values in a list and picking one entry with
 * equal chance. A value to avoid is taken out before the draw, so nothing is drawn twice to get
 * rid of it. Each draw advances the shared random source, so changing the number or order of draws
 * changes what later calls get from the same seed.
 */
#include "game/records/case_params.h"

#include <algorithm>
#include <cctype>

#include "game/records/catalogue.h"

namespace xenopsy {

namespace {

// The list must not be empty. The result is a copy, so callers can pass a temporary list such as
// the one members_except returns.
template <typename T>
T pick(const std::vector<T>& from, engine::Random& random) {
    return from[static_cast<std::size_t>(random.pick_index(from))];
}

// A draw from [0, 0, 0, 1, 1, 1].
bool three_in_six(engine::Random& random) { return random.range_int(0, 5) >= 3; }

template <typename E>
std::vector<E> members_except(std::initializer_list<E> left_out) {
    std::vector<E> kept;
    for (E member : enum_members<E>())
        if (std::find(left_out.begin(), left_out.end(), member) == left_out.end()) kept.push_back(member);
    return kept;
}

}  // namespace

CaseParams CaseParams::with_random_name(engine::Random& random) {
    CaseParams made;
    made.name = str_random_name(random);
    return made;
}

std::string CaseParams::str_name() const {
    std::string upper = name;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string CaseParams::str_random_name(engine::Random& random) {
    // Drawn in its own statement so that the first name always takes the earlier random number;
    // within one expression the order of the two draws would be unspecified. The reference keeps
    // the returned copy alive.
    const std::string& first = pick(FIRST_NAMES, random);
    return first + " " + pick(SURNAMES, random);
}

int CaseParams::set_random_age(const Catalogue& data, engine::Random& random) const {
    const auto species = data.ALIENS.find(race);
    if (species == data.ALIENS.end()) return 0;
    const auto [minimum, maximum] = species->second.lifespan;
    if (maximum <= 0) return 0;
    return static_cast<int>(random.range_int(minimum, maximum));
}

CaseParams::OCCUPATIONS CaseParams::set_random_occupation(engine::Random& random) {
    // Two of the nine enumerators are left out below, so each of the seven working occupations has
    // a chance of 1/2 * 1/7 = 1/14.
    if (!three_in_six(random)) return OCCUPATIONS::UNEMPLOYED;
    return pick(members_except({OCCUPATIONS::NONE, OCCUPATIONS::UNEMPLOYED}), random);
}

FeatureParams::TYPES CaseParams::set_random_feature(const Catalogue& data, engine::Random& random) {
    // The chance is drawn before the catalogue is looked at, so one random number is used even
    // when there are no features.
    if (!three_in_six(random) || data.FEATURES.empty()) return FeatureParams::TYPES::NONE;
    std::vector<FeatureParams::TYPES> kinds;
    for (const auto& [kind, feature] : data.FEATURES) kinds.push_back(kind);
    return pick(kinds, random);
}

LimbParams::LIMBS CaseParams::set_random_feature_limb(AlienParams::RACES race, const Catalogue& data,
                                                      engine::Random& random) {
    const auto species = data.ALIENS.find(race);
    if (species == data.ALIENS.end() || species->second.limbs.empty()) return LimbParams::LIMBS::NONE;
    return pick(species->second.limbs, random);
}

Damaged::TIME CaseParams::set_random_time(engine::Random& random) {
    return pick(enum_members<Damaged::TIME>(), random);
}

AlienParams::RACES CaseParams::set_distinct_random_race(std::vector<AlienParams::RACES> race_pool,
                                                        AlienParams::RACES avoid_race, engine::Random& random) {
    // race_pool is the function's own copy, so erasing leaves the caller's pool alone. Further
    // occurrences of avoid_race stay in and can still be drawn.
    if (const auto found = std::find(race_pool.begin(), race_pool.end(), avoid_race); found != race_pool.end())
        race_pool.erase(found);
    if (race_pool.empty()) return AlienParams::RACES::NONE;
    return pick(race_pool, random);
}

Damaged::TIME CaseParams::set_distinct_random_date(Damaged::TIME avoid_date, engine::Random& random) {
    return pick(members_except({avoid_date}), random);
}

FeatureParams::TYPES CaseParams::set_distinct_random_feature(FeatureParams::TYPES avoid, const Catalogue& data,
                                                             engine::Random& random) {
    // NONE is in the list as a value of its own, so having no feature is as likely as any single
    // feature.
    std::vector<FeatureParams::TYPES> kinds{FeatureParams::TYPES::NONE};
    for (const auto& [kind, feature] : data.FEATURES) kinds.push_back(kind);
    std::erase(kinds, avoid);
    return pick(kinds, random);
}

CaseParams::OCCUPATIONS CaseParams::set_distinct_random_occupation(OCCUPATIONS avoid, engine::Random& random) {
    return pick(members_except({OCCUPATIONS::NONE, avoid}), random);
}

}  // namespace xenopsy
