/*
 * Turns a Progress snapshot into nested content writers and rebuilds it from a reader, with a
 * write function and a read function for each record. write_progress calls write_day_progress for
 * the level results, which in turn uses the case, finding and organ entry helpers; the read side
 * follows the same path downwards. Keys and value forms must match in both halves of a pair, or a
 * saved file no longer reads back. Faults go to the reader's log and reading goes on, so a record
 * may come back partly filled and only the log tells.
 */
#include "game/records/progress_fields.h"

#include <charconv>

#include "game/records/data_enums.h"

namespace xenopsy {

namespace {

using engine::between;
using engine::ContentReader;
using engine::ContentWriter;
using engine::EnumForm;

// Levels are numbered from zero, so the readers pass MAX_LEVELS - 1 and the highest level key is
// 999.
constexpr int MAX_LEVELS = 1000;
constexpr int MAX_INDEX = 100000;
constexpr int MAX_AGE = 100000;
// Below 2^53, so even a double would hold each whole amount in this range exactly; read_progress
// accepts the same span below zero.
constexpr int64_t MAX_CREDITS = 1'000'000'000'000'000;

// --- maps keyed by numbers or enumerations: JSON keys are texts

// A whole number written as a key, within `limits`; a fault otherwise.
bool key_number(ContentReader& at, const std::string& key, int& out, engine::Limits<int> limits) {
    // Parsed into a local first, so `out` keeps its old value on a failure.
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // trailing text: "12a" yields 12 but ends before the a. An empty key, or one too large for
    // int, is caught by the error code.
    if (error != std::errc{} || end != key.data() + key.size() || value < limits.min || value > limits.max) {
        at.fault("key \"" + key + "\" is not a whole number from " + std::to_string(limits.min) + " to " +
                 std::to_string(limits.max));
        return false;
    }
    out = value;
    return true;
}

// Takes a key holding an enumerator's number. The cast relies on the range check before it: with 5
// enumerators, "4" passes and "5" is a fault.
template <engine::NamedEnum E>
bool key_member(ContentReader& at, const std::string& key, E& out) {
    int number = 0;
    if (!key_number(at, key, number, between(0, int(engine::enum_count<E>()) - 1))) return false;
    out = static_cast<E>(number);
    return true;
}

// Writes each (key, value) of `map` with `put(writer, key text, value)`.
template <typename Map, typename Put>
ContentWriter write_map(const Map& map, Put put) {
    // The cast lets one template take int keys and enumeration keys alike: key 7 and an enumerator
    // of value 7 both become "7", which key_number or key_member parses back. `put` decides
    // whether an entry is written at all.
    ContentWriter out(EnumForm::numbers);
    for (const auto& [key, value] : map) put(out, std::to_string(int64_t(key)), value);
    return out;
}

// --- the records a result refers to

ContentWriter write_case(const CaseParams& c) {
    ContentWriter out(EnumForm::numbers);
    out.write("race", c.race);
    out.write("name", c.name);
    out.write("age", c.age);
    out.write("occupation", c.occupation);
    out.write("lost_date", c.lost_date);
    out.write("feature", c.feature);
    out.write("feature_limb", c.feature_limb);
    out.write("features", c.features);
    return out;
}

// Fills a fresh record under the keys write_case uses; a field that faults keeps its default, and
// the record is returned all the same.
std::shared_ptr<const CaseParams> read_case(ContentReader& r) {
    auto c = std::make_shared<CaseParams>();
    r.read("race", c->race);
    r.read("name", c->name);
    r.read("age", c->age, between(0, MAX_AGE));
    r.read("occupation", c->occupation);
    // Limited to the numbers of Damaged::TIME: if that had 5 names, 0 to 4 would pass.
    r.read("lost_date", c->lost_date, between(0, int(engine::enum_count<Damaged::TIME>()) - 1));
    r.read("feature", c->feature);
    r.read("feature_limb", c->feature_limb);
    r.read("features", c->features);
    return c;
}

// The finding's kind is written as "limb", "organ" or "liquid".
ContentWriter write_finding(const Damaged& d) {
    ContentWriter out(EnumForm::numbers);
    // The concrete type decides both the kind text and which fields follow. A new subclass needs a
    // branch here and in read_finding, which refuses a record without a known kind.
    if (auto* limb = dynamic_cast<const DamagedLimbs*>(&d)) {
        out.write("kind", "limb");
        out.write("limb", limb->limb);
        out.write("damage", limb->damage);
        out.write("indirect_cause", limb->indirect_cause);
    } else if (auto* organ = dynamic_cast<const DamagedOrgans*>(&d)) {
        out.write("kind", "organ");
        out.write("organ", organ->organ);
        out.write("number", organ->number);
        out.write("disease", organ->disease);
        out.write("damage", organ->damage);
        out.write("indirect_cause", organ->indirect_cause);
    } else if (auto* liquid = dynamic_cast<const DamagedLiquids*>(&d)) {
        out.write("kind", "liquid");
        out.write("liquid", liquid->liquid);
        out.write("damage", liquid->damage);
    }
    // These belong to the base class, so they are written once for the three kinds.
    out.write("how_long", d.how_long);
    out.write("is_cause", d.is_cause);
    out.write("why_not", d.why_not);
    return out;
}

// The kind has to be read first, since it chooses the class to create; the shared fields are
// filled through the base pointer afterwards. Returns null for an unknown kind, with a fault on
// that field.
std::shared_ptr<const Damaged> read_finding(ContentReader& r) {
    std::string kind;
    r.read("kind", kind);
    std::shared_ptr<Damaged> found;
    if (kind == "limb") {
        auto limb = std::make_shared<DamagedLimbs>();
        r.read("limb", limb->limb);
        r.read("damage", limb->damage);
        r.read("indirect_cause", limb->indirect_cause);
        found = limb;
    } else if (kind == "organ") {
        auto organ = std::make_shared<DamagedOrgans>();
        r.read("organ", organ->organ);
        // Counted from 1, unlike the indexes used as table keys, which start at 0.
        r.read("number", organ->number, between(1, MAX_INDEX));
        r.read("disease", organ->disease);
        r.read("damage", organ->damage);
        r.read("indirect_cause", organ->indirect_cause);
        found = organ;
    } else if (kind == "liquid") {
        auto liquid = std::make_shared<DamagedLiquids>();
        r.read("liquid", liquid->liquid);
        r.read("damage", liquid->damage);
        found = liquid;
    } else {
        r.fault("kind", "\"" + kind + "\" is none of limb, organ, liquid");
        return nullptr;
    }
    r.read("how_long", found->how_long);
    r.read("is_cause", found->is_cause);
    r.read("why_not", found->why_not);
    return found;
}

ContentWriter write_organ_entry(const OrganEntry& e) {
    ContentWriter out(EnumForm::numbers);
    out.write("damage", e.damage);
    out.write("disease", e.disease);
    out.write("condition", e.condition);
    // Left out when unset, so absence in the file means no destination rather than a default one.
    if (e.destination) out.write("destination", *e.destination);
    return out;
}

void read_organ_entry(ContentReader& r, OrganEntry& e) {
    r.read("damage", e.damage);
    r.read("disease", e.disease);
    r.read("condition", e.condition);
    // Asking first keeps an absent key from being a fault, and the local means the optional is set
    // only after a valid value.
    if (r.has("destination")) {
        DataEnums::DESTINATIONS destination{};
        if (r.read("destination", destination)) e.destination = destination;
    }
}

// type -> index -> value, for the four destination tables of a result.
template <typename Type, typename Value, typename WriteValue>
ContentWriter write_by_type(const std::map<Type, std::map<int, Value>>& table, WriteValue write_value) {
    // Two nested write_map calls: an entry of type 2, index 5 ends up under "2" and then "5".
    return write_map(table, [&](ContentWriter& out, const std::string& type, const auto& by_index) {
        out.write(type, write_map(by_index, [&](ContentWriter& inner, const std::string& index, const Value& value) {
                      write_value(inner, index, value);
                  }));
    });
}

// Reverses write_by_type. `read_value(reader, out)` returns whether it filled its output, and an
// entry is stored only then.
template <typename Type, typename Value, typename ReadValue>
void read_by_type(ContentReader& r, std::string_view key, std::map<Type, std::map<int, Value>>& table,
                  ReadValue read_value) {
    auto field = r.field(key);
    if (!field) return;
    // Emptied only once the key is known to be there, so the file's entries replace the old ones
    // instead of mixing with them, and a missing key leaves the table alone.
    table.clear();
    field->each_field([&](const std::string& type_key, ContentReader& by_index) {
        Type type{};
        // A key fault is logged on the object that holds the key. A bad type drops its whole inner
        // object, while a bad index drops one entry.
        if (!key_member(*field, type_key, type)) return;
        by_index.each_field([&](const std::string& index_key, ContentReader& value) {
            int index = 0;
            if (!key_number(by_index, index_key, index, between(0, MAX_INDEX))) return;
            Value read{};
            // table[type] is created here and not earlier, so a type with no readable entry leaves
            // no empty map behind.
            if (read_value(value, read)) table[type][index] = std::move(read);
        });
    });
}

}  // namespace

ContentWriter write_day_progress(const DayProgress& p) {
    ContentWriter out(EnumForm::numbers);
    out.write("CURRENT_LEVEL", p.CURRENT_LEVEL);
    // The two answers held by pointer are written only when set; read_day_progress treats their
    // keys as optional to match.
    if (p.IDENTITY_ANSWER) out.write("IDENTITY_ANSWER", write_case(*p.IDENTITY_ANSWER));
    out.write("IDENTITY", p.IDENTITY);
    if (p.CAUSE_ANSWER) out.write("CAUSE_ANSWER", write_finding(*p.CAUSE_ANSWER));
    out.write("CAUSE", p.CAUSE);
    out.write("CLEANING_ANSWER", p.CLEANING_ANSWER);
    out.write("CLEANING", p.CLEANING);
    out.write("DISPOSAL_ANSWER", p.DISPOSAL_ANSWER);
    out.write("DISPOSAL", p.DISPOSAL);
    // The destination tables differ only in how a value is written, so these small functions
    // supply that step to write_by_type.
    const auto put_destination = [](ContentWriter& o, const std::string& k, DataEnums::DESTINATIONS v) {
        o.write(k, v);
    };
    const auto put_bool = [](ContentWriter& o, const std::string& k, bool v) { o.write(k, v); };
    out.write("ITEM_DESTINATION_ANSWER", write_by_type(p.ITEM_DESTINATION_ANSWER, put_destination));
    out.write("ITEM_DESTINATION", write_by_type(p.ITEM_DESTINATION, put_bool));
    out.write(
        "ORGAN_COND_DESTINATION_ANSWER",
        write_by_type(p.ORGAN_COND_DESTINATION_ANSWER, [](ContentWriter& o, const std::string& k, const OrganEntry& e) {
            o.write(k, write_organ_entry(e));
        }));
    out.write("ORGAN_COND_DESTINATION", write_by_type(p.ORGAN_COND_DESTINATION, put_bool));
    return out;
}

void read_day_progress(ContentReader& r, DayProgress& p) {
    r.read("CURRENT_LEVEL", p.CURRENT_LEVEL, between(0, MAX_LEVELS - 1));
    if (auto identity = r.field("IDENTITY_ANSWER", false)) p.IDENTITY_ANSWER = read_case(*identity);
    r.read("IDENTITY", p.IDENTITY);
    // An unknown kind yields null here, with the fault already logged.
    if (auto cause = r.field("CAUSE_ANSWER", false)) p.CAUSE_ANSWER = read_finding(*cause);
    r.read("CAUSE", p.CAUSE, between(-1, 1));
    r.read("CLEANING_ANSWER", p.CLEANING_ANSWER, between(DayProgress::NOT_CLEANED, DayProgress::CLEANED));
    r.read("CLEANING", p.CLEANING);
    r.read("DISPOSAL_ANSWER", p.DISPOSAL_ANSWER);
    r.read("DISPOSAL", p.DISPOSAL);
    // Generic over the output type, so the same function reads the DESTINATIONS table and the bool
    // tables.
    const auto get = [](ContentReader& v, auto& out) { return v.get(out); };
    read_by_type(r, "ITEM_DESTINATION_ANSWER", p.ITEM_DESTINATION_ANSWER, get);
    read_by_type(r, "ITEM_DESTINATION", p.ITEM_DESTINATION, get);
    read_by_type(r, "ORGAN_COND_DESTINATION_ANSWER", p.ORGAN_COND_DESTINATION_ANSWER,
                 [](ContentReader& v, OrganEntry& e) {
                     // The comma runs the fault and then returns false, so read_by_type stores no
                     // entry for a value that is not an object.
                     if (!v.is_object()) return v.fault("expected an object"), false;
                     read_organ_entry(v, e);
                     return true;
                 });
    read_by_type(r, "ORGAN_COND_DESTINATION", p.ORGAN_COND_DESTINATION, get);
}

ContentWriter write_progress(const Progress& s) {
    ContentWriter out(EnumForm::numbers);
    out.write("CURRENT_DAY", s.CURRENT_DAY);
    out.write("CREDITS", s.CREDITS);
    ContentWriter ending(EnumForm::numbers);
    for (const auto& [line, finale] : s.ENDING) ending.write(line, finale);
    out.write("ENDING", std::move(ending));
    // A null result is skipped, so its key is absent and reading back gives no entry for that
    // level.
    out.write("DAY_PROGRESS", write_map(s.DAY_PROGRESS, [](ContentWriter& o, const std::string& k, const auto& p) {
                  if (p) o.write(k, write_day_progress(*p));
              }));
    // Ids are kept in list order and with repeats. A day with no files still writes its empty
    // list.
    out.write("FILES", write_map(s.FILES, [](ContentWriter& o, const std::string& k, const auto& items) {
                  std::vector<std::string> ids;
                  for (const ItemParams& item : items) ids.push_back(item.id);
                  o.write(k, ids);
              }));
    out.write("VERIFIED_ALIENS",
              write_map(s.VERIFIED_ALIENS, [](ContentWriter& o, const std::string& k, int race) { o.write(k, race); }));
    // Nested as quest, day, level: a body that counted at level 3 of day 2 is stored under the
    // quest name, then "2", then "3", as true.
    ContentWriter quests(EnumForm::numbers);
    for (const auto& [quest, days] : s.QUEST_PROGRESS)
        quests.write(quest, write_map(days, [](ContentWriter& o, const std::string& day, const auto& levels) {
                         o.write(day, write_map(levels, [](ContentWriter& l, const std::string& k, bool counted) {
                                     l.write(k, counted);
                                 }));
                     }));
    out.write("QUEST_PROGRESS", std::move(quests));
    return out;
}

// Fills `s` section by section. A map is emptied only after its key was found, so with a used
// snapshot the sections present in the file are replaced and the others stay.
void read_progress(ContentReader& r, const ItemTable& items, Progress& s) {
    const int races = int(engine::enum_count<AlienParams::RACES>());
    const int finales = int(engine::enum_count<DataEnums::FINALES>());
    r.read("CURRENT_DAY", s.CURRENT_DAY, between(1, LAST_DAY));
    r.read("CREDITS", s.CREDITS, between(-MAX_CREDITS, MAX_CREDITS));
    if (auto ending = r.field("ENDING")) {
        s.ENDING.clear();
        ending->each_field([&](const std::string& line, ContentReader& value) {
            int finale = 0;
            // Any line name is accepted here; the check after the loop insists on the four named
            // there.
            if (value.get(finale, between(0, finales - 1))) s.ENDING[line] = finale;
        });
        // A line whose value was refused was not stored, so it is reported here as missing too,
        // after its own fault.
        for (const char* line : {"spouse", "player", "corp", "world"})
            if (!s.ENDING.contains(line)) ending->fault(line, "missing");
    }
    if (auto results = r.field("DAY_PROGRESS")) {
        s.DAY_PROGRESS.clear();
        results->each_field([&](const std::string& key, ContentReader& value) {
            int level = 0;
            if (!key_number(*results, key, level, between(0, MAX_LEVELS - 1))) return;
            auto result = std::make_shared<DayProgress>();
            if (!value.is_object()) return value.fault("expected an object");
            read_day_progress(value, *result);
            // Stored even if some of its fields faulted; the log, not this map, tells whether the
            // result is whole.
            s.DAY_PROGRESS[level] = result;
        });
    }
    if (auto files = r.field("FILES")) {
        s.FILES.clear();
        files->each_field([&](const std::string& key, ContentReader& value) {
            int day = 0;
            std::vector<std::string> ids;
            if (!key_number(*files, key, day, between(0, LAST_DAY)) || !value.get(ids)) return;
            // Taken before the loop so that a day with an empty list still gets its entry. Known
            // items are copied into the snapshot; an unknown id adds a fault and the rest of the
            // list is still read.
            auto& list = s.FILES[day];
            for (std::size_t i = 0; i < ids.size(); ++i) {
                auto item = items.find(ids[i]);
                // The table holds pointers, so an id present with a null record is refused like an
                // unknown one.
                if (item == items.end() || !item->second)
                    value.fault("\"" + ids[i] + "\" is no item of the catalogue");
                else
                    list.push_back(*item->second);
            }
        });
    }
    if (auto verified = r.field("VERIFIED_ALIENS")) {
        s.VERIFIED_ALIENS.clear();
        verified->each_field([&](const std::string& key, ContentReader& value) {
            int entry = 0, race = 0;
            // Key and value are both race numbers with the same range; after a bad key the value
            // is not read.
            if (key_number(*verified, key, entry, between(0, races - 1)) && value.get(race, between(0, races - 1)))
                s.VERIFIED_ALIENS[entry] = race;
        });
    }
    if (auto quests = r.field("QUEST_PROGRESS")) {
        s.QUEST_PROGRESS.clear();
        quests->each_field([&](const std::string& quest, ContentReader& days) {
            // The entries for quest and day are created before their contents are read, so a quest
            // with no days keeps its empty map.
            auto& by_day = s.QUEST_PROGRESS[quest];
            days.each_field([&](const std::string& day_key, ContentReader& levels) {
                int day = 0;
                if (!key_number(days, day_key, day, between(0, LAST_DAY))) return;
                auto& by_level = by_day[day];
                levels.each_field([&](const std::string& level_key, ContentReader& value) {
                    int level = 0;
                    bool counted = false;
                    if (key_number(levels, level_key, level, between(0, MAX_LEVELS - 1)) && value.get(counted))
                        by_level[level] = counted;
                });
            });
        });
    }
}

}  // namespace xenopsy
