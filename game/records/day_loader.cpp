#include "game/records/day_loader.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

#include "game/records/content_file.h"
#include "game/records/json_record.h"

namespace xenopsy {

namespace {

using nlohmann::json;

std::string indexed(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// A map written as {"MEMBER": value}, keys and values member names.
template <typename Key, typename Value>
void read_member_map(JsonRecord& record, std::string_view key, std::map<Key, Value>& out) {
    const json* map = record.object(key, false);
    if (!map) return;
    for (const auto& [name, value] : map->items()) {
        const std::string field = record.field_path(key) + "." + name;
        Key member{};
        Value kind{};
        if (record.member_from(json(name), field, member) && record.member_from(value, field, kind)) out[member] = kind;
    }
}

// What one level's records are named by, for the preset report to refer to.
struct LevelNames {
    std::map<std::string, std::shared_ptr<const Damaged>> harms;
    std::map<std::string, std::shared_ptr<const CaseParams>> cases;
};

class DayReader {
public:
    DayReader(std::string file, const Catalogue& catalogue, engine::FaultLog& log)
        : file_(std::move(file)), catalogue_(catalogue), log_(log) {}

    DayParams read(const json& document) {
        JsonRecord record(document, file_, "", log_);
        DayParams day;
        record.read("random_order", day.random_order, false);
        record.read("locked_tools", day.locked_tools, false);
        record.read("items", day.items, false);
        record.read("day_aliens", day.day_aliens, false);
        for (const auto& [key, flag] : flags(day)) record.read(key, *flag, false);
        if (const json* levels = record.array("levels")) {
            for (std::size_t i = 0; i < levels->size(); ++i)
                day.levels[static_cast<int>(i)] = read_level((*levels)[i], indexed("levels", i));
        }
        return day;
    }

private:
    static std::vector<std::pair<const char*, bool*>> flags(DayParams& day) {
        return {{"case_photo", &day.case_photo},
                {"case_race", &day.case_race},
                {"case_chars", &day.case_chars},
                {"case_feature", &day.case_feature},
                {"case_age", &day.case_age},
                {"case_time", &day.case_time},
                {"case_occupation", &day.case_occupation},
                {"case_requests", &day.case_requests},
                {"new_rent", &day.new_rent},
                {"new_race_det", &day.new_race_det},
                {"new_cause", &day.new_cause},
                {"new_request", &day.new_request},
                {"new_race", &day.new_race},
                {"new_skin", &day.new_skin},
                {"new_damage", &day.new_damage},
                {"new_organ", &day.new_organ}};
    }

    LevelParams read_level(const json& entry, const std::string& path) {
        JsonRecord record(entry, file_, path, log_);
        LevelParams level;
        LevelNames names;
        if (const json* authored = record.object("case", false)) {
            level.case_ = read_case(*authored, record.field_path("case"));
            name_case(names, level.case_, record.field_path("case"));
        }
        if (const json* pool = record.array("case_pool", false)) {
            for (std::size_t i = 0; i < pool->size(); ++i) {
                const std::string case_path = indexed(record.field_path("case_pool"), i);
                level.case_pool.push_back(read_case((*pool)[i], case_path));
                name_case(names, level.case_pool.back(), case_path);
            }
        }
        if (const json* body = record.object("body", false)) level.body = read_body(*body, record.field_path("body"), names);
        if (const json* report = record.object("report", false))
            level.report = read_report(*report, record.field_path("report"), names);
        return level;
    }

    std::shared_ptr<const CaseParams> read_case(const json& entry, const std::string& path) {
        JsonRecord record(entry, file_, path, log_);
        auto made = std::make_shared<CaseParams>();
        record.read("race", made->race, false);
        // Authored cases are named: a partial case's name always replaces the drawn one.
        if (record.read("name", made->name) && made->name.empty()) record.fault("name", "empty");
        if (record.read("age", made->age, false) && made->age < 0) record.fault("age", "below 0");
        record.read("occupation", made->occupation, false);
        return made;
    }

    void name_case(LevelNames& names, const std::shared_ptr<const CaseParams>& named, const std::string& path) {
        if (named->name.empty()) return;
        if (!names.cases.emplace(named->name, named).second)
            log_.add(file_, path + ".name", "\"" + named->name + "\" names another case of this level");
    }

    // The fields every harm record shares; the id names it for the preset report.
    void read_harm(JsonRecord& record, Damaged& harm, std::shared_ptr<const Damaged> shared, LevelNames& names) {
        record.read("how_long", harm.how_long, false);
        record.read("is_cause", harm.is_cause, false);
        record.read("why_not", harm.why_not, false);
        std::string id;
        if (!record.read("id", id, false)) return;
        if (id.empty()) return record.fault("id", "empty");
        if (!names.harms.emplace(id, std::move(shared)).second)
            record.fault("id", "\"" + id + "\" names another harm of this level");
    }

    template <typename Harm, typename ReadOwn>
    void read_harms(JsonRecord& body, const char* key, std::vector<std::shared_ptr<const Harm>>& out, LevelNames& names,
                    ReadOwn&& read_own) {
        const json* list = body.array(key, false);
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            JsonRecord record((*list)[i], file_, indexed(body.field_path(key), i), log_);
            auto harm = std::make_shared<Harm>();
            read_harm(record, *harm, harm, names);
            read_own(record, *harm);
            out.push_back(std::move(harm));
        }
    }

    std::shared_ptr<const BodyParams> read_body(const json& entry, const std::string& path, LevelNames& names) {
        JsonRecord record(entry, file_, path, log_);
        auto body = std::make_shared<BodyParams>();
        record.read("alien", body->alien);
        read_harms(record, "damaged_limbs", body->damaged_limbs, names, [](JsonRecord& harm, DamagedLimbs& limb) {
            harm.read("limb", limb.limb);
            harm.read("damage", limb.damage);
            harm.read("indirect_cause", limb.indirect_cause, false);
        });
        read_harms(record, "damaged_organs", body->damaged_organs, names, [](JsonRecord& harm, DamagedOrgans& organ) {
            harm.read("organ", organ.organ);
            if (harm.read("number", organ.number, false) && organ.number < 1) harm.fault("number", "counts from 1");
            harm.read("disease", organ.disease, false);
            harm.read("damage", organ.damage, false);
            harm.read("indirect_cause", organ.indirect_cause, false);
            if (organ.disease == DiseaseTypes::TYPES::NONE && organ.damage == DamageTypes::TYPES::NONE)
                harm.fault("damage", "an organ harm has a disease, a damage or both");
        });
        read_harms(record, "damaged_liquids", body->damaged_liquids, names,
                   [](JsonRecord& harm, DamagedLiquids& liquid) {
                       harm.read("liquid", liquid.liquid);
                       harm.read("damage", liquid.damage);
                   });
        record.read("limbs", body->limbs, false);
        read_items(record, body->items_inside);
        read_member_map(record, "features", body->features);
        record.read("dirt", body->dirt, false);
        record.read("occupation", body->occupation, false);
        return body;
    }

    // {"TORSO_1": "courier_log"}: a limb to the id of a catalogue item.
    void read_items(JsonRecord& body, std::map<LimbParams::LIMBS, std::shared_ptr<const ItemParams>>& out) {
        const json* map = body.object("items_inside", false);
        if (!map) return;
        for (const auto& [name, value] : map->items()) {
            const std::string field = body.field_path("items_inside") + "." + name;
            LimbParams::LIMBS limb{};
            if (!body.member_from(json(name), field, limb)) continue;
            const auto item =
                value.is_string() ? catalogue_.ITEMS.find(value.get<std::string>()) : catalogue_.ITEMS.end();
            if (item == catalogue_.ITEMS.end())
                log_.add(file_, field, "expected the id of an item of the catalogue");
            else
                out[limb] = item->second;
        }
    }

    // Names resolve among this level's own records only.
    std::shared_ptr<const ReportParams> read_report(const json& entry, const std::string& path,
                                                    const LevelNames& names) {
        JsonRecord record(entry, file_, path, log_);
        auto report = std::make_shared<ReportParams>();
        report->identity = resolve(record, "identity", names.cases, "no case of this level");
        report->cause = resolve(record, "cause", names.harms, "no harm of this level's body");
        return report;
    }

    template <typename Record>
    static std::shared_ptr<const Record> resolve(JsonRecord& record, std::string_view key,
                                                 const std::map<std::string, std::shared_ptr<const Record>>& names,
                                                 const char* missing) {
        std::string name;
        if (!record.read(key, name, false)) return nullptr;
        const auto found = names.find(name);
        if (found != names.end()) return found->second;
        record.fault(key, "\"" + name + "\" names " + missing);
        return nullptr;
    }

    std::string file_;
    const Catalogue& catalogue_;
    engine::FaultLog& log_;
};

}  // namespace

std::string day_files::file_of(int day) {
    char name[32];
    std::snprintf(name, sizeof name, "%s/day_%02d.json", FOLDER, day);
    return name;
}

void load_days(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log) {
    namespace fs = std::filesystem;
    static const std::regex day_name(R"(day_(\d{2})\.json)");
    std::map<int, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(paths.root() / day_files::FOLDER, error)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (std::regex_match(name, match, day_name))
            files[std::stoi(match[1].str())] = day_files::FOLDER + std::string("/") + name;
        else if (entry.path().extension() == ".json")
            log.add(std::string(day_files::FOLDER) + "/" + name, "", "a day file is named day_NN.json");
    }
    if (files.empty()) return log.add(day_files::FOLDER, "", "no day files");
    catalogue.DAYS.assign(static_cast<std::size_t>(files.rbegin()->first) + 1, DayParams{});
    for (int day = 0; day < static_cast<int>(catalogue.DAYS.size()); ++day) {
        const auto file = files.find(day);
        if (file == files.end()) {
            log.add(day_files::file_of(day), "", "missing: the days are numbered from 0 without gaps");
            continue;
        }
        if (const auto document = read_content_file(paths, file->second, log))
            catalogue.DAYS[static_cast<std::size_t>(day)] = DayReader(file->second, catalogue, log).read(*document);
    }
}

}  // namespace xenopsy
