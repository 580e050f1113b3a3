/*
 * Checks a loaded catalogue in two separate passes and adds every problem to the fault log,
 * without changing a record or stopping at the first fault. The reference pass asks whether the
 * tables are complete, then goes through the species, the links between skins, harms and diseases,
 * and the items. The picture pass asks the content paths whether the images and body layouts named
 * by the records can be found. Faults carry the content file and a path such as
 * aliens[NAME].limbs, which leads to the entry to edit. Both passes expect the catalogue to be
 * filled beforehand.
 */
#include "game/records/catalogue_check.h"

#include <algorithm>
#include <set>

#include "game/records/catalogue_loader.h"

namespace xenopsy {

namespace {

namespace files = catalogue_files;

template <typename E>
std::string quoted(E member) {
    return "\"" + std::string(enum_name(member)) + "\"";
}

// Every member but NONE has an entry in `table`.
template <typename E, typename Value>
void check_complete(const std::map<E, Value>& table, const char* file, const std::string& field, engine::FaultLog& log,
                    bool with_none = false) {
    // Walks the enumeration rather than the table, since an absent entry cannot be seen from the
    // table itself. NONE is recognised by its name, so one template serves different enumerations.
    // With with_none set, NONE needs an entry too: the icon and colour tables must also answer a
    // lookup for NONE.
    for (E member : enum_members<E>()) {
        if (!with_none && enum_name(member) == "NONE") continue;
        if (!table.contains(member)) log.add(file, field, "no record for " + quoted(member));
    }
}

// Tests one species on its own and against the skin and organ tables. No test returns early, so
// one mistake can show up more than once: a species without limbs also gets a fault for each of
// its organ sets, as their limbs are not in the empty set.
void check_alien(const AlienParams& alien, const Catalogue& catalogue, engine::FaultLog& log) {
    const std::string path = "aliens[" + alien.str_name() + "]";
    auto fault = [&](const std::string& field, const std::string& problem) {
        log.add(files::ALIENS, path + "." + field, problem);
    };
    // The icon tables have entries for NONE, so a species with no colour or height would still
    // find its pictures; these two tests are what reports it.
    if (alien.color == AlienParams::COLOR::NONE) fault("color", "a species needs a colour");
    if (alien.height == AlienParams::HEIGHT::NONE) fault("height", "a species needs a height");
    if (!catalogue.SKINS.contains(alien.skin)) fault("skin", quoted(alien.skin) + " has no skin record");
    if (alien.limbs.empty() || alien.limbs.size() > 7) fault("limbs", "a species has 1 to 7 limbs");
    // insert() tells through .second whether the limb was new. For limbs A, B, A the third insert
    // gives false and one fault. After the loop the set holds the species' limbs for the organ
    // tests below.
    std::set<LimbParams::LIMBS> limbs;
    for (LimbParams::LIMBS limb : alien.limbs) {
        if (limb == LimbParams::LIMBS::NONE) fault("limbs", "NONE is not a limb");
        if (!limbs.insert(limb).second) fault("limbs", quoted(limb) + " is listed twice");
    }
    std::set<LimbParams::LIMBS> with_sets;
    // Each organ set must sit on a limb listed above, and a limb has one set at most, so all its
    // organs belong in a single list. A limb without a set is accepted. The index counts from
    // zero: the second set is organs[1].
    for (std::size_t i = 0; i < alien.organs.size(); ++i) {
        const OrganSet& set = alien.organs[i];
        const std::string field = "organs[" + std::to_string(i) + "]";
        if (!limbs.contains(set.limb)) fault(field + ".limb", quoted(set.limb) + " is not a limb of the species");
        if (!with_sets.insert(set.limb).second) fault(field + ".limb", quoted(set.limb) + " has two organ sets");
        for (OrganParams::TYPES organ : set.organs)
            if (!catalogue.ORGANS.contains(organ)) fault(field + ".organs", quoted(organ) + " has no organ record");
    }
    // Generated bodies put their cause of death on a vital limb.
    if (alien.get_vital_limbs(catalogue.ORGANS).empty()) fault("organs", "no limb holds a vital organ");
}

// Follows the references from skins to harms, from harms to other harms and to diseases, and from
// diseases back to harms.
void check_harms(const Catalogue& catalogue, engine::FaultLog& log) {
    using DT = DamageParams::TYPES;
    for (const auto& [skin, record] : catalogue.SKINS)
        for (DT harm : record.resist)
            if (!catalogue.DAMAGES.contains(harm))
                log.add(files::SKINS, "skins[" + record.str_name() + "].resist", quoted(harm) + " has no harm record");
    for (const auto& [type, damage] : catalogue.DAMAGES) {
        const std::string path = "damages[" + std::string(enum_name(type)) + "]";
        if (damage.organ_damaged != DT::NONE && !catalogue.DAMAGES.contains(damage.organ_damaged))
            log.add(files::DAMAGES, path + ".organ_damaged", quoted(damage.organ_damaged) + " has no harm record");
        // Effect and reach must agree. A harm that sets organ_damaged but leaves organs_affected
        // at NONE is a fault, and so is ONE_LIMB with neither damage nor disease. One of the two
        // effects is enough.
        const bool has_effect = damage.organ_damaged != DT::NONE || damage.organ_diseased != DiseaseParams::TYPES::NONE;
        if (has_effect != (damage.organs_affected != DamageParams::NUM_ORGANS::NONE))
            log.add(files::DAMAGES, path + ".organs_affected", "reaches organs exactly when it does something to them");
        // A harm that causes no disease has nothing to look up below.
        if (damage.organ_diseased == DiseaseParams::TYPES::NONE) continue;
        // The link must run both ways: the disease named by a harm has to name that harm as its
        // condition. A disease has one condition, so two harms naming the same disease cannot both
        // pass. The end() test comes first because the second test reads the record.
        const auto disease = catalogue.DISEASES.find(damage.organ_diseased);
        if (disease == catalogue.DISEASES.end())
            log.add(files::DAMAGES, path + ".organ_diseased", quoted(damage.organ_diseased) + " has no disease record");
        else if (disease->second.condition != type)
            log.add(files::DAMAGES, path + ".organ_diseased",
                    quoted(damage.organ_diseased) + " does not name this harm as its condition");
    }
    for (const auto& [type, disease] : catalogue.DISEASES) {
        const std::string path = "diseases[" + disease.str_name() + "]";
        if (disease.condition != DT::NONE && !catalogue.DAMAGES.contains(disease.condition))
            log.add(files::DISEASES, path + ".condition", quoted(disease.condition) + " has no harm record");
        // The fields target, sub_changed and liquid are set together or not at all. Both tests
        // compare with target, so a disease with a target but neither of the others gets two
        // faults, while one with all three empty gets none here.
        if ((disease.target == DiseaseParams::TARGET::NONE) != (disease.sub_changed == SubChangeParams::TYPES::NONE))
            log.add(files::DISEASES, path + ".target", "changes a substance exactly when its target is ONE_SUB");
        if ((disease.target == DiseaseParams::TARGET::NONE) != (disease.liquid == LiquidParams::TYPES::None))
            log.add(files::DISEASES, path + ".liquid", "names the substance exactly when it changes one");
        if (disease.strikes.empty()) log.add(files::DISEASES, path + ".strikes", "strikes no organ kind");
    }
}

void check_items(const Catalogue& catalogue, engine::FaultLog& log) {
    // Items are keyed by free text, so there is no enumeration to test for completeness. Only the
    // number of JOB_CHIP items is fixed, and zero or two of them give the same fault.
    const auto job_chips = std::count_if(catalogue.ITEMS.begin(), catalogue.ITEMS.end(), [](const auto& item) {
        return item.second->type == ItemParams::TYPES::JOB_CHIP;
    });
    if (job_chips != 1) log.add(files::ITEMS, "items", "needs exactly one JOB_CHIP item, the job tag");
    for (const auto& [id, item] : catalogue.ITEMS) {
        if (item->type == ItemParams::TYPES::NONE)
            log.add(files::ITEMS, "items[" + id + "].type", "an item needs a kind");
        if (item->type == ItemParams::TYPES::FILE && item->message.empty())
            log.add(files::ITEMS, "items[" + id + "].message", "a file needs at least one message");
    }
}

}  // namespace

// Completeness comes first, so absent records head the log and the broken references they cause
// follow. The later checks run whatever was found before.
void check_catalogue_references(const Catalogue& catalogue, engine::FaultLog& log) {
    check_complete(catalogue.ALIENS, files::ALIENS, "aliens", log);
    check_complete(catalogue.SKINS, files::SKINS, "skins", log);
    check_complete(catalogue.ORGANS, files::ORGANS, "organs", log);
    check_complete(catalogue.DAMAGES, files::DAMAGES, "damages", log);
    check_complete(catalogue.DISEASES, files::DISEASES, "diseases", log);
    check_complete(catalogue.FEATURES, files::FEATURES, "features", log);
    check_complete(catalogue.LIMB_RECORDS, files::LIMBS, "limbs", log);
    check_complete(catalogue.LENGTH_ICONS, files::ICONS, "length_icons", log, true);
    check_complete(catalogue.COLOR_ICONS, files::ICONS, "color_icons", log, true);
    check_complete(catalogue.OCCUPATION_ICONS, files::ICONS, "occupation_icons", log, true);
    check_complete(catalogue.COLORS, files::ICONS, "colors", log, true);
    for (const auto& [race, alien] : catalogue.ALIENS) check_alien(alien, catalogue, log);
    check_harms(catalogue, log);
    check_items(catalogue, log);
}

void check_catalogue_pictures(const Catalogue& catalogue, const engine::ContentPaths& paths, engine::FaultLog& log) {
    // These lists are passed to resolve() as the extensions for each kind of file: pictures use
    // .svg and .png, a species' scene uses .json.
    const std::vector<std::string> pictures{".svg", ".png"};
    const std::vector<std::string> layouts{".json"};
    auto check_with = [&](const char* file, const std::string& field, const std::string& path,
                          const std::vector<std::string>& extensions) {
        if (!paths.resolve(path, extensions)) log.add(file, field, "\"" + path + "\" not found");
    };
    auto check = [&](const char* file, const std::string& field, const std::string& path) {
        check_with(file, field, path, pictures);
    };
    for (const auto& [race, alien] : catalogue.ALIENS) {
        const std::string path = "aliens[" + alien.str_name() + "]";
        check(files::ALIENS, path + ".photo", alien.photo);
        check_with(files::ALIENS, path + ".scene", alien.scene, layouts);
    }
    // The LIMBS table needs no loop of its own, since the loader fills it with these same image
    // paths.
    for (const auto& [limb, record] : catalogue.LIMB_RECORDS)
        check(files::LIMBS, "limbs[" + std::string(enum_name(limb)) + "].image", record.image);
    for (const auto& [type, organ] : catalogue.ORGANS) {
        const std::string path = "organs[" + std::string(enum_name(type)) + "]";
        check(files::ORGANS, path + ".image", organ.image);
        check(files::ORGANS, path + ".organ_icon", organ.organ_icon);
    }
    // Despite the field name, shader is looked up with the picture extensions here and in the
    // three loops that follow.
    for (const auto& [skin, record] : catalogue.SKINS)
        check(files::SKINS, "skins[" + record.str_name() + "].shader", record.shader);
    for (const auto& [type, damage] : catalogue.DAMAGES)
        check(files::DAMAGES, "damages[" + std::string(enum_name(type)) + "].shader", damage.shader);
    for (const auto& [type, disease] : catalogue.DISEASES)
        check(files::DISEASES, "diseases[" + disease.str_name() + "].shader", disease.shader);
    for (const auto& [type, feature] : catalogue.FEATURES)
        check(files::FEATURES, "features[" + feature.str_name() + "].shader", feature.shader);
    for (const auto& [id, item] : catalogue.ITEMS) check(files::ITEMS, "items[" + id + "].image", item->image);
    // Takes a table with any enumeration as its key, since the three icon tables differ in theirs.
    // COLORS holds colour values instead of paths and is not checked here.
    auto check_icons = [&](const auto& table, const char* field) {
        for (const auto& [member, picture] : table)
            check(files::ICONS, std::string(field) + "." + std::string(enum_name(member)), picture);
    };
    check_icons(catalogue.LENGTH_ICONS, "length_icons");
    check_icons(catalogue.COLOR_ICONS, "color_icons");
    check_icons(catalogue.OCCUPATION_ICONS, "occupation_icons");
}

}  // namespace xenopsy
