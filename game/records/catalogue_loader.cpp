/*
 * Turns the JSON lists of the catalogue into typed records and puts them into the tables of one
 * Catalogue. Each list file is paired with a load function, which the reader calls for each
 * record; the function fills a local record and stores it if its id could be read. Icon maps and
 * endings follow the lists. Records are compared with earlier ones only for repeated ids, so the
 * lists could be read in another order; references between them are left to the catalogue check.
 */
#include "game/records/catalogue_loader.h"

#include "game/records/content_file.h"
#include "game/records/ending_loader.h"

namespace xenopsy {

namespace {

using engine::ContentReader;
namespace files = catalogue_files;

// Puts a loaded record into its table; NONE and repeated ids are faults (the first stays).
template <typename Key, typename Record>
void store(std::map<Key, Record>& table, Key id, Record record, const ContentReader& source, const char* id_field) {
    // Both refusals leave the table untouched. The repeat is tested by hand because emplace()
    // would drop the later record without a word.
    if (enum_name(id) == "NONE") return source.fault(id_field, "NONE is not a record");
    if (table.contains(id)) return source.fault(id_field, "repeats an earlier record; the first one is kept");
    table.emplace(id, std::move(record));
}

// "lifespan": [minimum, maximum], whole years.
void read_lifespan(ContentReader& record, std::pair<int, int>& out) {
    std::vector<int> span;
    // Reading into a local vector keeps the default in out when the field is absent or wrong. [40,
    // 90] becomes {40, 90} and [40, 40] is accepted, while [90, 40] and [40] are faults.
    if (!record.read_optional("lifespan", span, engine::between(0, 100000))) return;
    if (span.size() != 2 || span[0] > span[1])
        return record.fault("lifespan", "expected two whole numbers 0 <= minimum <= maximum <= 100000");
    out = {span[0], span[1]};
}

// The remaining fields are read even if race failed, so one run logs the faults of the whole
// record. Only the store depends on named, as there is no key without it. The loaders below work
// the same way.
void load_alien(ContentReader& record, Catalogue& catalogue) {
    AlienParams alien;
    const bool named = record.read("race", alien.race);
    record.read("photo", alien.photo);
    record.read("scene", alien.scene);
    record.read("color", alien.color);
    record.read("height", alien.height);
    record.read("skin", alien.skin);
    read_lifespan(record, alien.lifespan);
    record.read("limbs", alien.limbs);
    // A set is added whether or not its fields could be read; the catalogue check then judges its
    // limb and organs.
    record.each("organs", [&](ContentReader& set_record) {
        OrganSet set;
        set_record.read("limb", set.limb);
        set_record.read("organs", set.organs);
        alien.organs.push_back(std::move(set));
    });
    if (named) store(catalogue.ALIENS, alien.race, std::move(alien), record, "race");
}

void load_limb(ContentReader& record, Catalogue& catalogue) {
    LimbParams limb;
    const bool named = record.read("limb", limb.limb);
    record.read("type", limb.type);
    record.read("image", limb.image);
    if (!named) return;
    // The picture must be copied before store() takes the record away, so the two refusals of
    // store() are tested here as well. Without them a repeated limb would replace the first
    // picture while the first record stayed.
    if (!catalogue.LIMB_RECORDS.contains(limb.limb) && enum_name(limb.limb) != "NONE")
        catalogue.LIMBS[limb.limb] = limb.image;
    store(catalogue.LIMB_RECORDS, limb.limb, std::move(limb), record, "limb");
}

void load_organ(ContentReader& record, Catalogue& catalogue) {
    OrganParams organ;
    const bool named = record.read("type", organ.type);
    record.read("vital", organ.vital);
    record.read("image", organ.image);
    record.read("organ_icon", organ.organ_icon);
    if (named) store(catalogue.ORGANS, organ.type, std::move(organ), record, "type");
}

void load_skin(ContentReader& record, Catalogue& catalogue) {
    SkinParams skin;
    const bool named = record.read("skin", skin.skin);
    record.read("shader", skin.shader);
    record.read("desc", skin.desc);
    record.read("resist", skin.resist);
    if (named) store(catalogue.SKINS, skin.skin, std::move(skin), record, "skin");
}

void load_damage(ContentReader& record, Catalogue& catalogue) {
    DamageParams damage;
    // The fields are read with read() and not read_optional(), so a harm without effect on organs
    // still writes its NONE members out.
    const bool named = record.read("type", damage.type);
    record.read("shader", damage.shader);
    record.read("visibility", damage.visibility);
    record.read("spread", damage.spread);
    record.read("organs_affected", damage.organs_affected);
    record.read("organ_damaged", damage.organ_damaged);
    record.read("organ_diseased", damage.organ_diseased);
    if (named) store(catalogue.DAMAGES, damage.type, std::move(damage), record, "type");
}

void load_disease(ContentReader& record, Catalogue& catalogue) {
    DiseaseParams disease;
    const bool named = record.read("type", disease.type);
    record.read("shader", disease.shader);
    // Fields left out keep the defaults of the record. The catalogue check ties target,
    // sub_changed and liquid together, so content gives all three or none.
    record.read_optional("condition", disease.condition);
    record.read_optional("sub_changed", disease.sub_changed);
    record.read_optional("target", disease.target);
    record.read("strikes", disease.strikes);
    record.read_optional("liquid", disease.liquid);
    if (named) store(catalogue.DISEASES, disease.type, std::move(disease), record, "type");
}

void load_feature(ContentReader& record, Catalogue& catalogue) {
    FeatureParams feature;
    const bool named = record.read("type", feature.type);
    record.read("shader", feature.shader);
    // The name is derived from the record and not read from content. It has to be set after type
    // is read and before the record is moved.
    feature.name = feature.str_name();
    if (named) store(catalogue.FEATURES, feature.type, std::move(feature), record, "type");
}

void load_item(ContentReader& record, Catalogue& catalogue) {
    ItemParams item;
    const bool named = record.read("id", item.id);
    record.read("name", item.name);
    record.read_optional("desc", item.desc);
    record.read("image", item.image);
    record.read("type", item.type);
    record.read_optional("message", item.message);
    if (!named) return;
    // Items have text ids, so store(), which asks for an enumeration name, does not fit. An empty
    // id is refused here as NONE is there, and the first of two equal ids stays.
    if (item.id.empty()) return record.fault("id", "empty");
    if (catalogue.ITEMS.contains(item.id))
        return record.fault("id", "repeats an earlier record; the first one is kept");
    // The key needs its own copy, because moving item into the shared record also moves its id.
    // The record is shared as const, so its holders cannot alter it.
    const std::string id = item.id;
    catalogue.ITEMS.emplace(id, std::make_shared<const ItemParams>(std::move(item)));
}

// A map from member names to pictures ("SHORT": "images/icons/heights/short.png").
template <typename E>
void load_icon_map(ContentReader& icons, std::string_view key, std::map<E, std::string>& out) {
    // Without the map, out stays empty and the completeness check reports each member.
    auto map = icons.field(key);
    if (!map) return;
    map->each_field([&](const std::string& name, ContentReader& value) {
        // An unknown name costs only its own entry; the others still load.
        const auto member = enum_from_name<E>(name);
        if (!member) return value.fault("unknown member name \"" + name + "\"");
        value.get(out[*member]);
    });
}

void load_icons(ContentReader& icons, Catalogue& catalogue) {
    load_icon_map(icons, "length_icons", catalogue.LENGTH_ICONS);
    load_icon_map(icons, "color_icons", catalogue.COLOR_ICONS);
    load_icon_map(icons, "occupation_icons", catalogue.OCCUPATION_ICONS);
    // Species colour tints: member name to "rrggbb".
    std::map<AlienParams::COLOR, std::string> tints;
    // Tints are first read as text, because COLORS holds engine colours. A code that does not
    // parse gets a fault and no entry, so the completeness check reports that colour too.
    load_icon_map(icons, "colors", tints);
    for (const auto& [color, hex] : tints) {
        if (const auto parsed = engine::Color::from_hex(hex))
            catalogue.COLORS[color] = *parsed;
        else
            icons.fault("colors." + std::string(enum_name(color)), "\"" + hex + "\" is not a colour code");
    }
}

}  // namespace

void load_catalogue(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log) {
    struct ListFile {
        const char* file;
        const char* key;
        const char* id_field;
        void (*load)(ContentReader&, Catalogue&);
    };
    // Each row gives the file, the key of its list, the id field and the load function. A new kind
    // of record needs a row here and such a function.
    static constexpr ListFile lists[] = {
        {files::ALIENS, "aliens", "race", load_alien},       {files::LIMBS, "limbs", "limb", load_limb},
        {files::ORGANS, "organs", "type", load_organ},       {files::SKINS, "skins", "skin", load_skin},
        {files::DAMAGES, "damages", "type", load_damage},    {files::DISEASES, "diseases", "type", load_disease},
        {files::FEATURES, "features", "type", load_feature}, {files::ITEMS, "items", "id", load_item},
    };
    for (const ListFile& list : lists) {
        // A missing or malformed file arrives as a null document with its fault already logged,
        // and the loop goes on with the next file.
        ContentReader top(read_content_file(paths, list.file, log), list.file, log);
        top.each(
            list.key, [&](ContentReader& record) { list.load(record, catalogue); }, list.id_field);
    }
    ContentReader icons(read_content_file(paths, files::ICONS, log), files::ICONS, log);
    load_icons(icons, catalogue);
    load_endings(paths, catalogue, log);
}

}  // namespace xenopsy
