/*
 * Turns one limb harm into organ findings and at most one liquid change, appended to the body. The
 * harm must first pass the gates: known species and damage, skin that does not resist, a reach
 * other than NONE. The organs in reach are then listed, cut down to one drawn organ where the
 * reach calls for it, and written out as records. The random source is used only for that draw.
 */
#include "game/generator/harm_traces.h"

#include <algorithm>
#include <map>
#include <set>

namespace xenopsy {

namespace {

using N = DamageTypes::NUM_ORGANS;
using DS = DiseaseTypes::TYPES;

// One organ of the body, numbered among the organs of its type.
struct BodyOrgan {
    LimbParams::LIMBS limb;
    OrganParams::TYPES type;
    int number;
};

std::vector<BodyOrgan> organs_within(const AlienParams& species, LimbParams::LIMBS limb, bool whole_body) {
    std::vector<BodyOrgan> organs;
    std::map<OrganParams::TYPES, int> counted;
    for (const OrganSet& set : species.organs)
        for (OrganParams::TYPES type : set.organs) {
            // Counting comes before the limb filter, so numbers hold for the whole body: if a type
            // occurs once in an earlier limb and once in the wanted one, the wanted organ still
            // gets number 2. The body check looks organs up by this same numbering.
            const int number = ++counted[type];
            if (whole_body || set.limb == limb) organs.push_back({set.limb, type, number});
        }
    return organs;
}

}  // namespace

void leave_harm_traces(BodyParams& body, const DamagedLimbs& harm, const Catalogue& data, engine::Random& random) {
    const auto species = data.ALIENS.find(body.alien);
    const auto damage = data.DAMAGES.find(harm.damage);
    if (species == data.ALIENS.end() || damage == data.DAMAGES.end()) return;
    const auto skin = data.SKINS.find(species->second.skin);
    if (skin != data.SKINS.end() && skin->second.resists(harm.damage)) return;
    const N reach = damage->second.organs_affected;
    if (reach == N::NONE) return;
    const DamageTypes::TYPES left_damage = damage->second.organ_damaged;
    const auto found_disease = data.DISEASES.find(damage->second.organ_diseased);
    const DiseaseParams* disease = found_disease == data.DISEASES.end() ? nullptr : &found_disease->second;
    // Also false when the damage has no disease record, so callers need no null test of their own.
    auto struck = [&](const BodyOrgan& organ) { return disease && disease->can_strike(organ.type); };

    // The organs it reaches; a harm that reaches one settles in one that shows it.
    std::vector<BodyOrgan> hit =
        organs_within(species->second, harm.limb, reach == N::ONE_BODY || reach == N::ALL_BODY);
    if (reach == N::ZERO_ONE_LIMB || reach == N::ONE_LIMB || reach == N::ONE_BODY) {
        // With organ damage every organ can show the harm and none is erased. With disease alone,
        // organs it cannot strike are dropped, or the draw could pick one that shows nothing.
        std::erase_if(
            hit, [&](const BodyOrgan& organ) { return left_damage == DamageTypes::TYPES::NONE && !struck(organ); });
        if (hit.empty()) return;
        hit = {hit[size_t(random.pick_index(hit))]};
    }

    bool diseased = false;
    for (const BodyOrgan& organ : hit) {
        auto finding = std::make_shared<DamagedOrgans>();
        finding->organ = organ.type;
        finding->number = organ.number;
        finding->damage = left_damage;
        if (struck(organ)) finding->disease = disease->type;
        // Reaches that take in all organs were not filtered above, so an organ left with neither
        // damage nor disease is skipped here.
        if (finding->damage == DamageTypes::TYPES::NONE && finding->disease == DS::NONE) continue;
        diseased = diseased || finding->disease != DS::NONE;
        finding->how_long = harm.how_long;
        body.damaged_organs.push_back(std::move(finding));
    }
    // The disease shows in the substance it changes.
    if (diseased && disease->liquid != LiquidParams::TYPES::None) {
        auto change = std::make_shared<DamagedLiquids>();
        change->liquid = disease->liquid;
        change->damage = disease->sub_changed;
        change->how_long = harm.how_long;
        body.damaged_liquids.push_back(std::move(change));
    }
}

}  // namespace xenopsy
