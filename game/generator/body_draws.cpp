/*
 * Builds a random body for a species: first the cause of death on early days, then features, then
 * stains. All choices come from one shared random source, so changing the order of the draws
 * changes the results that follow from the same random state. generation_fault tests beforehand,
 * without drawing, the conditions under which a body would come out without its cause.
 */
#include "game/generator/body_draws.h"

#include <cstdio>

#include "game/generator/harm_traces.h"

namespace xenopsy {

namespace {

// A species whose skin has no record resists nothing, so no harm is ruled out for it.
std::vector<DamageTypes::TYPES> resisted_by(const Catalogue& data, const AlienParams& species) {
    const auto skin = data.SKINS.find(species.skin);
    return skin == data.SKINS.end() ? std::vector<DamageTypes::TYPES>{} : skin->second.resist;
}

}  // namespace

// Both references are kept, so the catalogue and the random source must outlive this object.
BodyDraws::BodyDraws(const Catalogue& data, engine::Random& random) : data_(data), random_(random) {}

std::shared_ptr<BodyParams> BodyDraws::create_body(AlienParams::RACES race,
                                                   const std::vector<FeatureParams::TYPES>& features, int day,
                                                   Damaged::TIME death_time) const {
    // 1. A body of the species.
    auto body = std::make_shared<BodyParams>();
    body->alien = race;
    const auto species = data_.ALIENS.find(race);
    if (species == data_.ALIENS.end()) {
        std::fprintf(stderr, "catalogue/aliens.json: \"%s\": no species record for a generated body\n",
                     std::string(enum_name(race)).c_str());
        // The caller still gets a body, never null, but one that carries only its species: no
        // harm, features or stains.
        return body;
    }
    const std::vector<LimbParams::LIMBS>& limbs = species->second.limbs;
    // 2, 3. The cause of death, and what it leaves inside.
    if (day < HARMLESS_FROM_DAY) add_cause(*body, species->second, death_time);
    // 4. Features on random limbs; a later one on the same limb replaces an earlier.
    if (!limbs.empty())
        for (FeatureParams::TYPES feature : features)
            body->features[limbs[size_t(random_.pick_index(limbs))]] = feature;
    // 5. Up to three stains, a limb may take more than one.
    const auto stains = random_.range_int(0, MOST_DIRT);
    // The number of stains is drawn even for a species without limbs; only their placing is
    // skipped, as there is nothing to pick from.
    if (!limbs.empty())
        for (int64_t i = 0; i < stains; ++i) body->dirt.push_back(limbs[size_t(random_.pick_index(limbs))]);
    return body;
}

std::string BodyDraws::generation_fault(const Catalogue& data, AlienParams::RACES race, int day) {
    // The day is tested before the species, so from day 5 on the answer is the same text for every
    // race, known or not.
    if (day >= HARMLESS_FROM_DAY)
        return "a body generated from day " + std::to_string(HARMLESS_FROM_DAY) + " on has no cause of death";
    const std::string name = "\"" + std::string(enum_name(race)) + "\"";
    const auto species = data.ALIENS.find(race);
    if (species == data.ALIENS.end()) return name + " has no species record";
    if (species->second.limbs.empty() || species->second.get_vital_limbs(data.ORGANS).empty())
        return "a body of " + name + " needs a limb and a vital limb to die on";
    // Uses the same resistances as add_cause, so both agree on which harms the skin lets through.
    if (DamagedLimbs::drawable_damages(resisted_by(data, species->second)).empty())
        return "the skin of " + name + " resists every harm a generated body dies of";
    return "";
}

void BodyDraws::add_cause(BodyParams& body, const AlienParams& species, Damaged::TIME death_time) const {
    const auto vital = species.get_vital_limbs(data_.ORGANS);
    const auto damage = DamagedLimbs::set_random_damage(random_, resisted_by(data_, species));
    // With no vital limb or no harm to draw, the body is left as it was; picking from an empty
    // list would have no valid index.
    if (vital.empty() || damage == DamageTypes::TYPES::NONE) {
        std::fprintf(stderr, "catalogue/aliens.json: %s: no vital limb or no harm its skin lets through to die of\n",
                     species.str_name().c_str());
        return;
    }
    auto cause = std::make_shared<DamagedLimbs>();
    cause->is_cause = true;
    cause->how_long = death_time;
    cause->damage = damage;
    cause->limb = vital[size_t(random_.pick_index(vital))];
    body.damaged_limbs.push_back(cause);
    // Comes last because the traces are worked out from the finished cause, whose limb and damage
    // must be set by then.
    leave_harm_traces(body, *cause, data_, random_);
}

}  // namespace xenopsy
