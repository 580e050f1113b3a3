/*
 * Tests one body against its species and the catalogue's damage, disease, organ and skin records,
 * and logs each contradiction it finds. check_body looks up the species and hands over to a
 * checker that runs through limbs, the cause count, limb harms, organ harms and substances. Limb
 * harms and organ findings are checked in both directions: a harm must have left its marks in the
 * organs it reaches, and a finding must have a harm that explains it. Both directions rest on the
 * same test of reach.
 */
#include "game/records/body_check.h"

#include <algorithm>
#include <set>

#include "engine/core/restrict_false_positive.h"

namespace xenopsy {

namespace {

using DT = DamageTypes::TYPES;
using DS = DiseaseTypes::TYPES;
using N = DamageTypes::NUM_ORGANS;

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
template <typename E>
std::string quoted(E member) {
    return "\"" + std::string(enum_name(member)) + "\"";
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END

// One organ of a species' body, numbered among the organs of its type.
struct BodyOrgan {
    LimbParams::LIMBS limb;
    OrganParams::TYPES type;
    int number;
};

// Numbers start at 1 and run across all sets in species order: sets holding X, Y and then X give
// X(1), Y(1), X(2). The order of the sets therefore decides which organ an authored number means.
std::vector<BodyOrgan> organs_of(const AlienParams& species) {
    std::vector<BodyOrgan> organs;
    std::map<OrganParams::TYPES, int> counted;
    for (const OrganSet& set : species.organs)
        for (OrganParams::TYPES type : set.organs) organs.push_back({set.limb, type, ++counted[type]});
    return organs;
}

// For these two reaches the limb of the harm does not matter; the other reaches stay within the
// harmed limb.
bool reaches_whole_body(N reach) { return reach == N::ONE_BODY || reach == N::ALL_BODY; }

// Lives for one check of one body. It keeps references to the body, species, catalogue and log, so
// these must outlive it, and it writes to nothing but the log.
class BodyChecker {
public:
    BodyChecker(const BodyParams& body, const AlienParams& species, const Catalogue& catalogue, std::string file,
                std::string path, engine::FaultLog& log)
        : body_(body),
          species_(species),
          catalogue_(catalogue),
          skin_(catalogue.SKINS.contains(species.skin) ? &catalogue.SKINS.at(species.skin) : nullptr),
          organs_(organs_of(species)),
          file_(std::move(file)),
          path_(std::move(path)),
          log_(log) {}

    // The steps do not depend on one another's success: each looks up what it needs again, so one
    // run reports faults of several kinds. The harm lists must hold no null pointers, since the
    // steps dereference them directly.
    void run() {
        check_limbs();
        check_one_cause();
        for (std::size_t i = 0; i < body_.damaged_limbs.size(); ++i) check_limb_harm(*body_.damaged_limbs[i], i);
        for (std::size_t i = 0; i < body_.damaged_organs.size(); ++i) check_organ_harm(*body_.damaged_organs[i], i);
        check_substances();
    }

private:
    void fault(const std::string& field, const std::string& problem) {
        // An empty field puts the fault on the body itself, without a trailing dot in the path.
        log_.add(file_, path_ + (field.empty() ? "" : "." + field), problem);
    }
    static std::string at(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

    bool resisted(DT harm) const { return skin_ && skin_->resists(harm); }
    bool has_limb(LimbParams::LIMBS limb) const {
        return std::find(species_.limbs.begin(), species_.limbs.end(), limb) != species_.limbs.end();
    }
    bool severed(LimbParams::LIMBS limb) const {
        return std::any_of(body_.damaged_limbs.begin(), body_.damaged_limbs.end(),
                           [&](const auto& harm) { return harm->limb == limb && harm->damage == DT::SEVERED; });
    }
    // Null when the species has no organ of that type with that number, for example number 3 of a
    // type it has twice.
    const BodyOrgan* organ_of(const DamagedOrgans& harm) const {
        for (const BodyOrgan& organ : organs_)
            if (organ.type == harm.organ && organ.number == harm.number) return &organ;
        return nullptr;
    }
    // The organ records of one organ of the body.
    std::vector<const DamagedOrgans*> records_of(const BodyOrgan& organ) const {
        // An organ may have several records, for instance one from each of two harms.
        std::vector<const DamagedOrgans*> records;
        for (const auto& harm : body_.damaged_organs)
            if (harm->organ == organ.type && harm->number == organ.number) records.push_back(harm.get());
        return records;
    }
    // NONE works as a wildcard here, not as a value to match. When both damage and disease are
    // given, one record must hold both; two records with one each do not count. With NONE for
    // both, the mere presence of a record is enough.
    bool carries(const BodyOrgan& organ, DT damage, DS disease) const {
        const auto records = records_of(organ);
        return std::any_of(records.begin(), records.end(), [&](const DamagedOrgans* record) {
            return (damage == DT::NONE || record->damage == damage) &&
                   (disease == DS::NONE || record->disease == disease);
        });
    }
    const DiseaseParams* disease(DS type) const {
        const auto found = catalogue_.DISEASES.find(type);
        return found == catalogue_.DISEASES.end() ? nullptr : &found->second;
    }
    // A limb harm the skin lets through and whose reach takes in `organ`.
    bool reaches(const DamagedLimbs& harm, const BodyOrgan& organ) const {
        const auto damage = catalogue_.DAMAGES.find(harm.damage);
        if (damage == catalogue_.DAMAGES.end() || resisted(harm.damage)) return false;
        // ONE and ALL reaches are treated alike here: the answer is whether the organ lies in
        // range, not whether it was hit. How many organs must show the harm is decided in
        // check_limb_harm.
        const N reach = damage->second.organs_affected;
        return reach != N::NONE && (reaches_whole_body(reach) || harm.limb == organ.limb);
    }
    // Organs the harm may leave `damage` (or, without one, `disease`) in.
    std::vector<const BodyOrgan*> reachable(const DamagedLimbs& harm, DT damage, DS disease_type) const {
        // When damage is given, the disease plays no part in the choice. When it is NONE, only
        // organs the disease can strike are taken, and without a disease record the list is empty.
        std::vector<const BodyOrgan*> organs;
        const DiseaseParams* left = disease(disease_type);
        for (const BodyOrgan& organ : organs_)
            if (reaches(harm, organ) && (damage != DT::NONE || (left && left->can_strike(organ.type))))
                organs.push_back(&organ);
        return organs;
    }

    void check_limbs() {
        // One test serves five lists, so a limb foreign to the species is reported wherever the
        // body names it.
        auto check = [&](LimbParams::LIMBS limb, const std::string& field) {
            if (!has_limb(limb)) fault(field, quoted(limb) + " is not a limb of " + species_.str_name());
        };
        for (std::size_t i = 0; i < body_.damaged_limbs.size(); ++i)
            check(body_.damaged_limbs[i]->limb, at("damaged_limbs", i) + ".limb");
        for (std::size_t i = 0; i < body_.limbs.size(); ++i) {
            check(body_.limbs[i], at("limbs", i));
            // Tested apart from the species check, so one loose limb can earn both faults.
            if (!severed(body_.limbs[i])) fault(at("limbs", i), "a loose limb is one the body has SEVERED");
        }
        for (const auto& [limb, item] : body_.items_inside) check(limb, "items_inside." + std::string(enum_name(limb)));
        for (const auto& [limb, feature] : body_.features) check(limb, "features." + std::string(enum_name(limb)));
        for (std::size_t i = 0; i < body_.dirt.size(); ++i) check(body_.dirt[i], at("dirt", i));
    }

    void check_one_cause() {
        // The count runs over limbs, organs and liquids together: one cause among the limbs and
        // one among the organs make 2, which is a fault just as 0 is. It belongs to no single
        // harm, so it is logged on the body.
        std::size_t causes = 0;
        auto count = [&](const auto& list) {
            causes += static_cast<std::size_t>(
                std::count_if(list.begin(), list.end(), [](const auto& harm) { return harm->is_cause; }));
        };
        count(body_.damaged_limbs);
        count(body_.damaged_organs);
        count(body_.damaged_liquids);
        if (causes != 1) fault("", "has " + std::to_string(causes) + " harms marked is_cause; a body has exactly one");
    }

    void check_limb_harm(const DamagedLimbs& harm, std::size_t index) {
        const std::string field = at("damaged_limbs", index);
        const auto found = catalogue_.DAMAGES.find(harm.damage);
        // The remaining tests all read the damage record, so the check of this harm ends here.
        if (found == catalogue_.DAMAGES.end()) return fault(field + ".damage", quoted(harm.damage) + " is no harm");
        const DamageParams& damage = found->second;
        if (!harm.is_cause && !harm.indirect_cause && harm.why_not == Damaged::REASONS::NONE)
            fault(field + ".why_not", "neither the cause nor an indirect cause: say why not");
        // Must come before the return for resisted harms, because a cause that the skin resists is
        // itself a fault reported by check_limb_cause.
        if (harm.is_cause) check_limb_cause(harm, damage, field);
        // A resisted harm reaches no organ, so no marks are expected from it.
        if (resisted(harm.damage)) return;
        // What the harm must have left in the organs it reaches: its damage in all of them
        // (or in one), its disease in those of them that the disease strikes.
        const bool everywhere = damage.organs_affected == N::ALL_LIMB || damage.organs_affected == N::ALL_BODY;
        const bool in_one = damage.organs_affected == N::ONE_LIMB || damage.organs_affected == N::ONE_BODY;
        // A mark is demanded only if some organ in reach could carry it; a harm on a limb without
        // such organs passes. ZERO_ONE_LIMB is not included, since it may miss.
        if (in_one && !reachable(harm, damage.organ_damaged, damage.organ_diseased).empty() && !left_mark(harm, damage))
            fault(field, "reaches one organ, and none carries " + damage.str_affect());
        const DiseaseParams* left = disease(damage.organ_diseased);
        for (const BodyOrgan& organ : organs_) {
            if (!reaches(harm, organ)) continue;
            // For ALL reaches every organ in range counts as hit. For the others, a hit organ is
            // one that already carries the damage, so the disease is demanded only there. If such
            // a harm leaves disease without damage, hit stays false and the mark test above has
            // covered it.
            const bool hit =
                everywhere || (damage.organ_damaged != DT::NONE && carries(organ, damage.organ_damaged, DS::NONE));
            const bool lacks_damage =
                everywhere && damage.organ_damaged != DT::NONE && !carries(organ, damage.organ_damaged, DS::NONE);
            // Take an ALL_LIMB harm with damage and disease on a limb with three organs, of which
            // the disease strikes two: all three must carry the damage and two the disease. An
            // organ lacking both still gives one fault.
            const bool lacks_disease =
                hit && left && left->can_strike(organ.type) && !carries(organ, DT::NONE, damage.organ_diseased);
            if (lacks_damage || lacks_disease)
                fault(field, "reaches " + organ_name_upper(organ.type) + "(" + std::to_string(organ.number) +
                                 "), which lacks " + damage.str_affect());
        }
    }

    void check_limb_cause(const DamagedLimbs& harm, const DamageParams& damage, const std::string& field) {
        if (resisted(harm.damage))
            fault(field + ".is_cause", "the skin of " + species_.str_name() + " resists " + quoted(harm.damage));
        const auto vital = species_.get_vital_limbs(catalogue_.ORGANS);
        // A harm that spreads can kill from any limb; without spread, the limb must hold a vital
        // organ.
        if (!damage.spread && std::find(vital.begin(), vital.end(), harm.limb) == vital.end())
            fault(field + ".is_cause", quoted(harm.damage) + " kills only on a vital limb");
        // As a mere finding, a harm of this reach may leave no mark; as the cause it must have
        // left one. A resisted harm reaches nothing, so it gets this fault as well as the one for
        // resistance.
        if (damage.organs_affected == N::ZERO_ONE_LIMB && !left_mark(harm, damage))
            fault(field + ".is_cause", "reached no organ: a blow that misses them all does not kill");
    }

    // Whether some organ the harm reaches carries its mark: its damage, or its disease when it leaves no damage.
    bool left_mark(const DamagedLimbs& harm, const DamageParams& damage) const {
        const auto organs = reachable(harm, damage.organ_damaged, damage.organ_diseased);
        // The disease is asked for only when there is no damage to look for. An organ with the
        // damage but not the disease therefore counts as marked, and the missing disease is
        // reported by the organ loop in check_limb_harm.
        const DS disease_mark = damage.organ_damaged == DT::NONE ? damage.organ_diseased : DS::NONE;
        return std::any_of(organs.begin(), organs.end(),
                           [&](const BodyOrgan* organ) { return carries(*organ, damage.organ_damaged, disease_mark); });
    }

    void check_organ_harm(const DamagedOrgans& harm, std::size_t index) {
        const std::string field = at("damaged_organs", index);
        const BodyOrgan* organ = organ_of(harm);
        // Without a matching organ there is no limb to test the reach against, so the other checks
        // of this finding are skipped.
        if (!organ)
            return fault(field + ".number", species_.str_name() + " has no " + organ_name_upper(harm.organ) + "(" +
                                                std::to_string(harm.number) + ")");
        if (harm.is_cause) {
            // An organ type without a record is treated as not vital and so cannot be the cause.
            const auto record = catalogue_.ORGANS.find(harm.organ);
            if (record == catalogue_.ORGANS.end() || !record->second.vital)
                fault(field + ".is_cause", organ_name_upper(harm.organ) + " is not vital: the body lives without it");
        }
        if (harm.damage != DT::NONE) {
            // Several limb harms may leave the same damage in one organ, and matching the age of
            // one is enough: with sources aged 2 and 5, a finding aged 5 passes and one aged 3
            // does not.
            const auto sources = limb_harms_leaving(*organ, harm.damage);
            if (sources.empty())
                fault(field + ".damage", "no limb harm that reaches this organ leaves " + quoted(harm.damage));
            // The time detector shows the organ's finding as old as the harm that left it.
            else if (std::none_of(sources.begin(), sources.end(),
                                  [&](const DamagedLimbs* source) { return source->how_long == harm.how_long; }))
                fault(field + ".how_long", "differs from the limb harm that left " + quoted(harm.damage));
        }
        if (harm.disease != DS::NONE) check_organ_disease(harm, *organ, field);
    }

    std::vector<const DamagedLimbs*> limb_harms_leaving(const BodyOrgan& organ, DT damage) const {
        std::vector<const DamagedLimbs*> sources;
        for (const auto& harm : body_.damaged_limbs) {
            const auto record = catalogue_.DAMAGES.find(harm->damage);
            // The match is on the damage the harm leaves in organs, not on the harm's own type;
            // the two are separate fields of the record.
            if (record != catalogue_.DAMAGES.end() && record->second.organ_damaged == damage && reaches(*harm, organ))
                sources.push_back(harm.get());
        }
        return sources;
    }

    void check_organ_disease(const DamagedOrgans& harm, const BodyOrgan& organ, const std::string& field) {
        const DiseaseParams* record = disease(harm.disease);
        if (!record) return fault(field + ".disease", quoted(harm.disease) + " is no disease");
        // Does not end the check: the condition below is tested as well, so both faults can appear
        // for one finding.
        if (!record->can_strike(organ.type))
            fault(field + ".disease", quoted(harm.disease) + " does not strike " + organ_name_upper(organ.type));
        // With no condition the disease can stand on its own, without a limb harm behind it.
        if (record->condition == DT::NONE) return;
        // The harm may sit on another limb if its reach is the whole body; reaches also rules out
        // harms the skin resists.
        const bool followed =
            std::any_of(body_.damaged_limbs.begin(), body_.damaged_limbs.end(),
                        [&](const auto& limb) { return limb->damage == record->condition && reaches(*limb, organ); });
        if (!followed)
            fault(field + ".disease", quoted(harm.disease) + " follows " + quoted(record->condition) +
                                          ", which does not reach this organ unresisted");
    }

    // Each disease leaves its substance change for the liquid detector.
    void check_substances() {
        // The set reduces a disease found in several organs to one entry, so a missing change is
        // logged once.
        std::set<DS> diseases;
        for (const auto& harm : body_.damaged_organs)
            if (harm->disease != DS::NONE) diseases.insert(harm->disease);
        for (DS type : diseases) {
            const DiseaseParams* record = disease(type);
            if (!record || record->liquid == LiquidParams::TYPES::None) continue;
            // Liquid and change must match in the same record. One record can serve two diseases
            // that change the same liquid in the same way.
            const bool changed =
                std::any_of(body_.damaged_liquids.begin(), body_.damaged_liquids.end(), [&](const auto& liquid) {
                    return liquid->liquid == record->liquid && liquid->damage == record->sub_changed;
                });
            if (!changed)
                fault("damaged_liquids",
                      quoted(type) + " leaves " + quoted(record->sub_changed) + " of " + quoted(record->liquid));
        }
    }

    const BodyParams& body_;
    const AlienParams& species_;
    const Catalogue& catalogue_;
    const SkinParams* skin_;
    // Must not change after construction: organ_of and reachable hand out pointers into it.
    const std::vector<BodyOrgan> organs_;
    std::string file_;
    std::string path_;
    engine::FaultLog& log_;
};

}  // namespace

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
void check_body(const BodyParams& body, const Catalogue& catalogue, const std::string& file, const std::string& path,
                engine::FaultLog& log) {
    const auto species = catalogue.ALIENS.find(body.alien);
    // The limbs, organs and skin all come from the species record, so without it this is the only
    // fault logged.
    if (species == catalogue.ALIENS.end())
        return log.add(file, path + ".alien", "\"" + std::string(enum_name(body.alien)) + "\" has no species record");
    BodyChecker(body, species->second, catalogue, file, path, log).run();
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END

}  // namespace xenopsy
