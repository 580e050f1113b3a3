#include "game/records/catalogue_loader.h"

#include "game/records/content_file.h"
#include "game/records/json_record.h"

namespace xenopsy {

namespace {

using nlohmann::json;
namespace files = catalogue_files;

// Puts a loaded record into its table; NONE and repeated ids are faults (the first stays).
template <typename Key, typename Record>
void store(std::map<Key, Record>& table, Key id, Record record, const JsonRecord& source, const char* id_field) {
    if (enum_name(id) == "NONE") return source.fault(id_field, "NONE is not a record");
    if (table.contains(id)) return source.fault(id_field, "repeats an earlier record; the first one is kept");
    table.emplace(id, std::move(record));
}

// "lifespan": [minimum, maximum], whole years.
void read_lifespan(JsonRecord& record, std::pair<int, int>& out) {
    const json* span = record.array("lifespan", false);
    if (!span) return;
    if (span->size() != 2 || !(*span)[0].is_number_integer() || !(*span)[1].is_number_integer())
        return record.fault("lifespan", "expected two whole numbers [minimum, maximum]");
    const auto low = (*span)[0].get<long long>(), high = (*span)[1].get<long long>();
    if (low < 0 || high > 100000 || low > high)
        return record.fault("lifespan", "expected 0 <= minimum <= maximum <= 100000");
    out = {static_cast<int>(low), static_cast<int>(high)};
}

void load_alien(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::ALIENS, path, log);
    AlienParams alien;
    const bool named = record.read("race", alien.race);
    record.read("photo", alien.photo);
    record.read("scene", alien.scene);
    record.read("color", alien.color);
    record.read("height", alien.height);
    record.read("skin", alien.skin);
    read_lifespan(record, alien.lifespan);
    record.read("limbs", alien.limbs);
    if (const json* sets = record.array("organs")) {
        for (std::size_t i = 0; i < sets->size(); ++i) {
            JsonRecord set_record((*sets)[i], files::ALIENS,
                                  record.field_path("organs") + "[" + std::to_string(i) + "]", log);
            OrganSet set;
            set_record.read("limb", set.limb);
            set_record.read("organs", set.organs);
            alien.organs.push_back(std::move(set));
        }
    }
    if (named) store(catalogue.ALIENS, alien.race, std::move(alien), record, "race");
}

void load_limb(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::LIMBS, path, log);
    LimbParams limb;
    const bool named = record.read("limb", limb.limb);
    record.read("type", limb.type);
    record.read("image", limb.image);
    if (!named) return;
    if (!catalogue.LIMB_RECORDS.contains(limb.limb) && enum_name(limb.limb) != "NONE")
        catalogue.LIMBS[limb.limb] = limb.image;
    store(catalogue.LIMB_RECORDS, limb.limb, std::move(limb), record, "limb");
}

void load_organ(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::ORGANS, path, log);
    OrganParams organ;
    const bool named = record.read("type", organ.type);
    record.read("vital", organ.vital);
    record.read("image", organ.image);
    record.read("organ_icon", organ.organ_icon);
    if (named) store(catalogue.ORGANS, organ.type, std::move(organ), record, "type");
}

void load_skin(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::SKINS, path, log);
    SkinParams skin;
    const bool named = record.read("skin", skin.skin);
    record.read("shader", skin.shader);
    record.read("desc", skin.desc);
    record.read("resist", skin.resist);
    if (named) store(catalogue.SKINS, skin.skin, std::move(skin), record, "skin");
}

void load_damage(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::DAMAGES, path, log);
    DamageParams damage;
    const bool named = record.read("type", damage.type);
    record.read("shader", damage.shader);
    record.read("visibility", damage.visibility);
    record.read("spread", damage.spread);
    record.read("organs_affected", damage.organs_affected);
    record.read("organ_damaged", damage.organ_damaged);
    record.read("organ_diseased", damage.organ_diseased);
    if (named) store(catalogue.DAMAGES, damage.type, std::move(damage), record, "type");
}

void load_disease(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::DISEASES, path, log);
    DiseaseParams disease;
    const bool named = record.read("type", disease.type);
    record.read("shader", disease.shader);
    record.read("condition", disease.condition, false);
    record.read("sub_changed", disease.sub_changed, false);
    record.read("target", disease.target, false);
    record.read("strikes", disease.strikes);
    record.read("liquid", disease.liquid, false);
    if (named) store(catalogue.DISEASES, disease.type, std::move(disease), record, "type");
}

void load_feature(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::FEATURES, path, log);
    FeatureParams feature;
    const bool named = record.read("type", feature.type);
    record.read("shader", feature.shader);
    feature.name = feature.str_name();
    if (named) store(catalogue.FEATURES, feature.type, std::move(feature), record, "type");
}

void load_item(const json& entry, const std::string& path, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord record(entry, files::ITEMS, path, log);
    ItemParams item;
    const bool named = record.read("id", item.id);
    record.read("name", item.name);
    record.read("desc", item.desc, false);
    record.read("image", item.image);
    record.read("type", item.type);
    record.read("message", item.message, false);
    if (!named) return;
    if (item.id.empty()) return record.fault("id", "empty");
    if (catalogue.ITEMS.contains(item.id))
        return record.fault("id", "repeats an earlier record; the first one is kept");
    const std::string id = item.id;
    catalogue.ITEMS.emplace(id, std::make_shared<const ItemParams>(std::move(item)));
}

// A map from member names to pictures ("SHORT": "images/icons/heights/short.png").
template <typename E>
void load_icon_map(JsonRecord& icons, std::string_view key, std::map<E, std::string>& out) {
    const json* map = icons.object(key);
    if (!map) return;
    for (const auto& [name, value] : map->items()) {
        const std::string field = icons.field_path(key) + "." + name;
        E member{};
        if (!icons.member_from(json(name), field, member)) continue;
        if (!value.is_string()) {
            icons.fault(std::string(key) + "." + name, "expected a picture path");
            continue;
        }
        out[member] = value.template get<std::string>();
    }
}

void load_icons(const json& document, Catalogue& catalogue, engine::FaultLog& log) {
    JsonRecord icons(document, files::ICONS, "", log);
    load_icon_map(icons, "length_icons", catalogue.LENGTH_ICONS);
    load_icon_map(icons, "color_icons", catalogue.COLOR_ICONS);
    load_icon_map(icons, "occupation_icons", catalogue.OCCUPATION_ICONS);
    // Species colour tints: member name to "rrggbb".
    std::map<AlienParams::COLOR, std::string> tints;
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
        void (*load)(const json&, const std::string&, Catalogue&, engine::FaultLog&);
    };
    static constexpr ListFile lists[] = {
        {files::ALIENS, "aliens", "race", load_alien},       {files::LIMBS, "limbs", "limb", load_limb},
        {files::ORGANS, "organs", "type", load_organ},       {files::SKINS, "skins", "skin", load_skin},
        {files::DAMAGES, "damages", "type", load_damage},    {files::DISEASES, "diseases", "type", load_disease},
        {files::FEATURES, "features", "type", load_feature}, {files::ITEMS, "items", "id", load_item},
    };
    for (const ListFile& list : lists) {
        const auto document = read_content_file(paths, list.file, log);
        if (!document) continue;
        for_each_record(*document, list.file, list.key, list.id_field, log,
                        [&](const json& entry, const std::string& path) { list.load(entry, path, catalogue, log); });
    }
    if (const auto icons = read_content_file(paths, files::ICONS, log)) load_icons(*icons, catalogue, log);
}

}  // namespace xenopsy
