/*
 * Reads the numbered day files into the catalogue, turning names in the content into shared
 * pointers to records. load_days finds the files, sizes DAYS by the highest number and gives each
 * readable file to a DayReader. Within a level the cases and the body come first and enter their
 * names in a LevelNames, then the preset report looks its own names up there. Items are looked up
 * in the catalogue, so they must be loaded before the days. Faults go to the log and reading
 * carries on, so one run can report many of them.
 */
#include "game/records/day_loader.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/content/content_reader.h"
#include "game/records/content_file.h"
#include "game/records/message_params.h"
#include "game/records/rule_reader.h"

namespace xenopsy {

namespace {

using engine::ContentReader;

// A key of a {"MEMBER": …} map as its member; a fault at the entry when unknown.
template <typename E>
bool member_key(const std::string& name, const ContentReader& entry, E& out) {
    // On an unknown name the comma expression logs the fault and then yields false, and out keeps
    // its old value.
    const auto member = enum_from_name<E>(name);
    if (!member) return entry.fault("unknown member name \"" + name + "\""), false;
    out = *member;
    return true;
}

// What one level's records are named by, for the preset report to refer to.
struct LevelNames {
    // Limb, organ and liquid harms share this one map, so an id must be unique across all three
    // lists of a body.
    std::map<std::string, std::shared_ptr<const Damaged>> harms;
    std::map<std::string, std::shared_ptr<const CaseParams>> cases;
};

// Builds one day from its JSON. It keeps a reference to the catalogue for item lookups, so the
// catalogue must outlive the reader; load_days makes a new reader for each file.
class DayReader {
public:
    explicit DayReader(const Catalogue& catalogue) : catalogue_(catalogue) {}

    DayParams read(ContentReader& top) {
        DayParams day;
        top.read_optional("random_order", day.random_order);
        top.read_optional("locked_tools", day.locked_tools);
        top.read_optional("items", day.items);
        top.read_optional("day_aliens", day.day_aliens);
        day.requests = read_rules(top, "requests", catalogue_.ITEMS, false);
        // The pointers lead into this local day, so the flags are filled in place before it is
        // returned.
        for (const auto& [key, flag] : flags(day)) top.read_optional(key, *flag);
        top.each(
            "messages", [&](ContentReader& entry) { day.messages.push_back(read_message(entry)); }, "contact_name",
            false);
        top.each("levels", [&](ContentReader& level) {
            // The count so far is the next key: the first level gets 0, the second 1, which keeps
            // the keys without gaps.
            const int key = static_cast<int>(day.levels.size());
            day.levels[key] = read_level(level);
        });
        return day;
    }

private:
    // Pairs each JSON key with the member it fills. A new flag in DayParams needs a row here, or
    // it keeps its default whatever the content says.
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

    static std::shared_ptr<const MessageParams> read_message(ContentReader& entry) {
        auto message = std::make_shared<MessageParams>();
        entry.read("contact_name", message->contact_name);
        entry.read("avatar", message->avatar);
        entry.read_optional("fraction", message->fraction);
        entry.read("message", message->message);
        entry.read_optional("quest", message->quest);
        return message;
    }

    // Reads one level with a fresh set of names, so two levels may use the same harm id or case
    // name without a clash. The level's own case and its pool enter the same map, so a pooled case
    // may not repeat the name of the own case.
    LevelParams read_level(ContentReader& reader) {
        LevelParams level;
        LevelNames names;
        if (auto authored = reader.field("case", false)) {
            level.case_ = read_case(*authored);
            name_case(names, level.case_, *authored);
        }
        reader.each(
            "case_pool",
            [&](ContentReader& pooled) {
                level.case_pool.push_back(read_case(pooled));
                name_case(names, level.case_pool.back(), pooled);
            },
            {}, false);
        // A level without one is the day check's to report.
        if (auto body = reader.field("body", false)) level.body = read_body(*body, names);
        // Must come after the cases and the body: a report can only refer to names already
        // entered.
        if (auto report = reader.field("report", false)) level.report = read_report(*report, names);
        return level;
    }

    // Fills a case whose name is required. A name that is present but empty gets its own fault,
    // since read succeeds on it.
    static std::shared_ptr<const CaseParams> read_case(ContentReader& reader) {
        auto made = std::make_shared<CaseParams>();
        reader.read_optional("race", made->race);
        // Authored cases are named: a partial case's name always replaces the drawn one.
        if (reader.read("name", made->name) && made->name.empty()) reader.fault("name", "empty");
        reader.read_optional("age", made->age, engine::between(0, 100000));
        reader.read_optional("occupation", made->occupation);
        return made;
    }

    static void name_case(LevelNames& names, const std::shared_ptr<const CaseParams>& named,
                          const ContentReader& reader) {
        // Without this, two cases with no usable name would also be reported as sharing one.
        if (named->name.empty()) return;
        if (!names.cases.emplace(named->name, named).second)
            reader.fault("name", "\"" + named->name + "\" names another case of this level");
    }

    // The fields every harm record shares; the id names it for the preset report.
    static void read_harm(ContentReader& reader, Damaged& harm, std::shared_ptr<const Damaged> shared,
                          LevelNames& names) {
        // harm and shared are the same object: the reference fills it, the pointer goes into the
        // map of names.
        reader.read_optional("how_long", harm.how_long);
        reader.read_optional("is_cause", harm.is_cause);
        reader.read_optional("why_not", harm.why_not);
        std::string id;
        // A harm without an id still belongs to the body, but no report can name it.
        if (!reader.read_optional("id", id)) return;
        if (id.empty()) return reader.fault("id", "empty");
        // emplace keeps the first harm under an id, so a repeat is reported at the second one and
        // the name goes on meaning the first.
        if (!names.harms.emplace(id, std::move(shared)).second)
            reader.fault("id", "\"" + id + "\" names another harm of this level");
    }

    // Reads one list of harms of any kind: the shared fields through read_harm, the kind's own
    // through read_own. The body's list and the map of names end up pointing to one object, which
    // lets a report's cause be compared with the body's harms by identity.
    template <typename Harm, typename ReadOwn>
    static void read_harms(ContentReader& body, const char* key, std::vector<std::shared_ptr<const Harm>>& out,
                           LevelNames& names, ReadOwn&& read_own) {
        body.each(
            key,
            [&](ContentReader& reader) {
                auto harm = std::make_shared<Harm>();
                // The harm gets its name before its own fields are read; that works because the
                // map holds a pointer to it, not a copy.
                read_harm(reader, *harm, harm, names);
                read_own(reader, *harm);
                out.push_back(std::move(harm));
            },
            {}, false);
    }

    // Builds the body and enters its named harms in names, which read_level later hands to the
    // report.
    std::shared_ptr<const BodyParams> read_body(ContentReader& reader, LevelNames& names) {
        auto body = std::make_shared<BodyParams>();
        reader.read("alien", body->alien);
        read_harms(reader, "damaged_limbs", body->damaged_limbs, names, [](ContentReader& harm, DamagedLimbs& limb) {
            harm.read("limb", limb.limb);
            harm.read("damage", limb.damage);
            harm.read_optional("indirect_cause", limb.indirect_cause);
        });
        read_harms(reader, "damaged_organs", body->damaged_organs, names,
                   [](ContentReader& harm, DamagedOrgans& organ) {
                       harm.read("organ", organ.organ);
                       harm.read_optional("number", organ.number, engine::between(1, 100));
                       harm.read_optional("disease", organ.disease);
                       harm.read_optional("damage", organ.damage);
                       harm.read_optional("indirect_cause", organ.indirect_cause);
                       // Checked once both fields are read. A disease alone or a damage alone is
                       // enough; with neither, DamagedOrgans::str_name would have only "ERROR!" to
                       // show.
                       if (organ.disease == DiseaseTypes::TYPES::NONE && organ.damage == DamageTypes::TYPES::NONE)
                           harm.fault("damage", "an organ harm has a disease, a damage or both");
                   });
        read_harms(reader, "damaged_liquids", body->damaged_liquids, names,
                   [](ContentReader& harm, DamagedLiquids& liquid) {
                       harm.read("liquid", liquid.liquid);
                       harm.read("damage", liquid.damage);
                   });
        reader.read_optional("limbs", body->limbs);
        read_items(reader, body->items_inside);
        if (auto features = reader.field("features", false)) {
            features->each_field([&](const std::string& name, ContentReader& value) {
                LimbParams::LIMBS limb{};
                FeatureParams::TYPES kind{};
                // The value is read only when the limb is known, and the feature is stored only
                // when both are good, so the starting values of limb and kind never reach the
                // body.
                if (member_key(name, value, limb) && value.get(kind)) body->features[limb] = kind;
            });
        }
        reader.read_optional("dirt", body->dirt);
        reader.read_optional("occupation", body->occupation);
        return body;
    }

    // {"TORSO_1": "courier_log"}: a limb to the id of a catalogue item.
    void read_items(ContentReader& body, std::map<LimbParams::LIMBS, std::shared_ptr<const ItemParams>>& out) {
        auto items = body.field("items_inside", false);
        if (!items) return;
        items->each_field([&](const std::string& name, ContentReader& value) {
            LimbParams::LIMBS limb{};
            std::string id;
            // Either failure leaves this limb without an item and goes on to the next entry.
            if (!member_key(name, value, limb) || !value.get(id)) return;
            const auto item = catalogue_.ITEMS.find(id);
            if (item == catalogue_.ITEMS.end())
                value.fault("expected the id of an item of the catalogue, found \"" + id + "\"");
            else
                out[limb] = item->second;
        });
    }

    // Names resolve among this level's own records only.
    static std::shared_ptr<const ReportParams> read_report(ContentReader& reader, const LevelNames& names) {
        auto report = std::make_shared<ReportParams>();
        // Each side is resolved on its own, so a report may hold an identity without a cause, or
        // the reverse.
        report->identity = resolve(reader, "identity", names.cases, "no case of this level");
        report->cause = resolve(reader, "cause", names.harms, "no harm of this level's body");
        return report;
    }

    // Looks up the name under key and returns the stored pointer itself. Null means that no name
    // was read or that the name is unknown; the second case also logs a fault, whose text ends
    // with missing, as in "x" names no case of this level.
    template <typename Record>
    static std::shared_ptr<const Record> resolve(ContentReader& reader, std::string_view key,
                                                 const std::map<std::string, std::shared_ptr<const Record>>& names,
                                                 const char* missing) {
        std::string name;
        if (!reader.read_optional(key, name)) return nullptr;
        const auto found = names.find(name);
        if (found != names.end()) return found->second;
        reader.fault(key, "\"" + name + "\" names " + missing);
        return nullptr;
    }

    const Catalogue& catalogue_;
};

}  // namespace

std::string day_files::file_of(int day) {
    char name[32];
    // Pads to two digits, so day 3 gives days/day_03.json, the form that load_days looks for.
    std::snprintf(name, sizeof name, "%s/day_%02d.json", FOLDER, day);
    return name;
}

void load_days(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log) {
    namespace fs = std::filesystem;
    // Needs exactly two digits and matches the whole name: day_03.json passes, while day_3.json
    // and day_003.json are reported as misnamed.
    static const std::regex day_name(R"(day_(\d{2})\.json)");
    // Ordered, so its last element is the highest day number.
    std::set<int> files;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty range instead of an
    // exception, and ends in the "no day files" fault below.
    for (const auto& entry : fs::directory_iterator(paths.root() / day_files::FOLDER, error)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (std::regex_match(name, match, day_name))
            files.insert(std::stoi(match[1].str()));
        else if (entry.path().extension() == ".json")
            log.add(std::string(day_files::FOLDER) + "/" + name, "", "a day file is named day_NN.json");
    }
    if (files.empty()) return log.add(day_files::FOLDER, "", "no day files");
    // Replaces any earlier days and makes room up to the highest number. With files 00 and 02 the
    // size is 3, and day 1 stays a default record and is reported as missing.
    catalogue.DAYS.assign(static_cast<std::size_t>(*files.rbegin()) + 1, DayParams{});
    for (int day = 0; day < static_cast<int>(catalogue.DAYS.size()); ++day) {
        const std::string file = day_files::file_of(day);
        if (!files.contains(day)) {
            log.add(file, "", "missing: the days are numbered from 0 without gaps");
            continue;
        }
        ContentReader top(read_content_file(paths, file, log), file, log);
        // A file that can't be used leaves its default day in place, so the later days keep their
        // index.
        if (top.valid()) catalogue.DAYS[static_cast<std::size_t>(day)] = DayReader(catalogue).read(top);
    }
}

}  // namespace xenopsy
