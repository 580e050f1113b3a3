#include "game/records/game_tuning_loader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <map>

#include "game/records/content_file.h"

namespace xenopsy {

namespace {

using Json = nlohmann::ordered_json;

// Reads one field's value; faults go to the file under the field's path.
class FieldReader {
public:
    FieldReader(const std::string& file, engine::FaultLog& log) : file_(file), log_(log) {}

    void fault(const std::string& path, std::string problem) const { log_.add(file_, path, std::move(problem)); }

    bool integer(const Json& value, const std::string& path, int& out) const {
        if (!value.is_number_integer()) return fault(path, "expected a whole number"), false;
        const auto wide = value.get<int64_t>();
        if (wide < INT_MIN || wide > INT_MAX) return fault(path, "number out of range"), false;
        out = int(wide);
        return true;
    }
    bool real(const Json& value, const std::string& path, double& out) const {
        if (!value.is_number()) return fault(path, "expected a number"), false;
        out = value.get<double>();
        return true;
    }
    bool text(const Json& value, const std::string& path, std::string& out) const {
        if (!value.is_string() || value.get<std::string>().empty()) return fault(path, "expected a screen id"), false;
        out = value.get<std::string>();
        return true;
    }
    // {"0": 100, "3": 150}: day keys written as whole numbers, in the file's order.
    template <typename T, typename ReadValue>
    void day_values(const Json& value, const std::string& path, DayValues<T>& out, ReadValue read) const {
        if (!value.is_object()) return fault(path, "expected an object of day to value");
        out.clear();
        for (const auto& [key, entry] : value.items()) {
            int day = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), day);
            if (error != std::errc() || end != key.data() + key.size()) {
                fault(path + "." + key, "expected a whole number as key");
                continue;
            }
            T parsed{};
            if (read(entry, path + "." + key, parsed)) out.emplace_back(day, parsed);
        }
    }
    void raw_records(const Json& value, const std::string& path, nlohmann::json& out) const {
        if (!value.is_array() && !value.is_object()) return fault(path, "expected a list or a record");
        out = nlohmann::json::parse(value.dump());
    }

private:
    const std::string& file_;
    engine::FaultLog& log_;
};

using Field = std::function<void(const FieldReader&, const Json&, const std::string&, GameTuning&)>;

Field integer_field(int GameTuning::*member) {
    return [member](const FieldReader& r, const Json& v, const std::string& p, GameTuning& t) {
        r.integer(v, p, t.*member);
    };
}
Field slot_field(std::string GameTuning::*member) {
    return
        [member](const FieldReader& r, const Json& v, const std::string& p, GameTuning& t) { r.text(v, p, t.*member); };
}
Field raw_field(nlohmann::json GameTuning::*member) {
    return [member](const FieldReader& r, const Json& v, const std::string& p, GameTuning& t) {
        r.raw_records(v, p, t.*member);
    };
}

void read_tabs(const FieldReader& r, const Json& value, const std::string& path, GameTuning& t) {
    if (!value.is_object()) return r.fault(path, "expected an object of tab to day");
    t.main_tabs_visibility.clear();
    for (const auto& [key, entry] : value.items()) {
        const auto& known = main_tab_keys();
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            r.fault(path + "." + key, "unknown tab");
            continue;
        }
        int day = 0;
        if (r.integer(entry, path + "." + key, day)) t.main_tabs_visibility[key] = day;
    }
    for (const auto& key : main_tab_keys())
        if (!t.main_tabs_visibility.contains(key)) r.fault(path + "." + key, "missing");
}

const std::map<std::string, Field>& fields() {
    static const std::map<std::string, Field> table = [] {
        std::map<std::string, Field> f;
        f["identity_reward"] = integer_field(&GameTuning::identity_reward);
        f["cause_reward"] = integer_field(&GameTuning::cause_reward);
        f["indirect_cause_reward"] = integer_field(&GameTuning::indirect_cause_reward);
        f["cleaning_penalty"] = integer_field(&GameTuning::cleaning_penalty);
        f["disposal_penalty"] = integer_field(&GameTuning::disposal_penalty);
        f["destination_penalty"] = integer_field(&GameTuning::destination_penalty);
        f["quests_from_day"] = integer_field(&GameTuning::quests_from_day);
        f["dirt_from_day"] = integer_field(&GameTuning::dirt_from_day);
        f["feature_from_day"] = integer_field(&GameTuning::feature_from_day);
        f["occupation_from_day"] = integer_field(&GameTuning::occupation_from_day);
        f["cleaning_memo_day"] = integer_field(&GameTuning::cleaning_memo_day);
        f["util_memo_day"] = integer_field(&GameTuning::util_memo_day);
        f["item_memo_day"] = integer_field(&GameTuning::item_memo_day);
        f["requests_day"] = integer_field(&GameTuning::requests_day);
        f["cryo_price"] = [](const FieldReader& r, const Json& v, const std::string& p, GameTuning& t) {
            r.day_values<int>(v, p, t.cryo_price,
                              [&r](const Json& e, const std::string& q, int& out) { return r.integer(e, q, out); });
        };
        f["progress"] = [](const FieldReader& r, const Json& v, const std::string& p, GameTuning& t) {
            r.day_values<double>(v, p, t.progress,
                                 [&r](const Json& e, const std::string& q, double& out) { return r.real(e, q, out); });
        };
        f["cause_rules_updates"] = [](const FieldReader& r, const Json& v, const std::string& p, GameTuning& t) {
            DayValues<int> pages;
            r.day_values<int>(v, p, pages,
                              [&r](const Json& e, const std::string& q, int& out) { return r.integer(e, q, out); });
            t.cause_rules_updates = std::map<int, int>(pages.begin(), pages.end());
        };
        f["main_tabs_visibility"] = read_tabs;
        f["default_memos"] = raw_field(&GameTuning::default_memos);
        f["quests"] = raw_field(&GameTuning::quests);
        f["cleaning_memo"] = raw_field(&GameTuning::cleaning_memo);
        f["util_memo"] = raw_field(&GameTuning::util_memo);
        f["item_memo"] = raw_field(&GameTuning::item_memo);
        f["MAIN_SCENE"] = slot_field(&GameTuning::MAIN_SCENE);
        f["LEVEL_SCENE"] = slot_field(&GameTuning::LEVEL_SCENE);
        f["OPENING_SCENE"] = slot_field(&GameTuning::OPENING_SCENE);
        f["DAYEND_SCENE"] = slot_field(&GameTuning::DAYEND_SCENE);
        f["ENDING_SCENE"] = slot_field(&GameTuning::ENDING_SCENE);
        f["SPLASH_SCENE"] = slot_field(&GameTuning::SPLASH_SCENE);
        return f;
    }();
    return table;
}

}  // namespace

const std::vector<std::string>& main_tab_keys() {
    static const std::vector<std::string> keys = {
        "CASES",  "MESSAGES",      "DATABASE",      "SETTINGS",       "PROTOCOLS",        "RACES", "DAMAGES", "SKINS",
        "ORGANS", "PROTOCOL_RENT", "PROTOCOL_RACE", "PROTOCOL_CAUSE", "PROTOCOL_IDENTITY"};
    return keys;
}

void parse_game_tuning(const Json& document, const std::string& file, GameTuning& tuning, engine::FaultLog& log) {
    const FieldReader reader(file, log);
    if (!document.is_object()) return reader.fault("", "expected an object");
    for (const auto& [key, value] : document.items()) {
        const auto field = fields().find(key);
        if (field == fields().end())
            reader.fault(key, "unknown field");
        else
            field->second(reader, value, key, tuning);
    }
    for (const auto& [key, field] : fields())
        if (!document.contains(key)) reader.fault(key, "missing");
}

void load_game_tuning(const engine::ContentPaths& paths, GameTuning& tuning, engine::FaultLog& log) {
    if (auto document = read_ordered_content_file(paths, GAME_TUNING_FILE, log))
        parse_game_tuning(*document, GAME_TUNING_FILE, tuning, log);
}

}  // namespace xenopsy
