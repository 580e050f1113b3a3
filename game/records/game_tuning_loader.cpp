/*
 * Turns the tuning document into a GameTuning: load_game_tuning opens the file and hands a valid
 * document to parse_game_tuning, which fills the struct in place. Tables pair the keys of plain
 * fields with member pointers, so one loop reads all fields of a kind, while day maps, tabs, rules
 * and slots have readers of their own.
 */
#include "game/records/game_tuning_loader.h"

#include <algorithm>
#include <charconv>

#include "game/records/content_file.h"

namespace xenopsy {

namespace {

using engine::between;
using engine::ContentReader;

// One amount of a pay-out or a rent: far beyond any real one, so that a whole game's
// sum of them stays far inside 64 bits.
constexpr engine::Limits<Money> AMOUNT{-1'000'000'000, 1'000'000'000};
// A first day: past the last day means never.
constexpr engine::Limits<int> DAY{0, 1000};

// {"0": 100, "3": 150}: day keys written as whole numbers, in the file's order.
template <typename T, typename... Options>
void read_day_values(ContentReader& tuning, const char* key, DayValues<T>& out, Options... options) {
    auto map = tuning.field(key);
    if (!map) return;
    // Cleared only once the field is found, so a missing one leaves the earlier values, while a
    // present one replaces them instead of adding to them.
    out.clear();
    map->each_field([&](const std::string& day_key, ContentReader& value) {
        int day = 0;
        // from_chars skips no spaces and stops at the first character that is not a digit, so the
        // end check is needed: "3" gives 3, "3a" parses 3 but ends early and faults, and "1001"
        // fails the range.
        const auto [end, error] = std::from_chars(day_key.data(), day_key.data() + day_key.size(), day);
        if (error != std::errc() || end != day_key.data() + day_key.size() || day < DAY.min || day > DAY.max)
            return value.fault("expected a day from 0 to 1000 as key");
        T parsed{};
        // Entries are appended in reading order because value_of_day stops at the first later day:
        // with 100 from day 0 and 150 from day 3, day 2 gives 100 and day 5 gives 150.
        if (value.get(parsed, options...)) out.emplace_back(day, parsed);
    });
}

void read_tabs(ContentReader& tuning, GameTuning& t) {
    auto tabs = tuning.field("main_tabs_visibility");
    if (!tabs) return;
    t.main_tabs_visibility.clear();
    tabs->each_field([&](const std::string& key, ContentReader& value) {
        const auto& known = main_tab_keys();
        if (std::find(known.begin(), known.end(), key) == known.end()) return value.fault("unknown tab");
        int day = 0;
        if (value.get(day, DAY)) t.main_tabs_visibility[key] = day;
    });
    // A tab whose day was rejected above was not stored, so it is reported missing too. The object
    // check avoids thirteen such faults when the field is of another kind.
    for (const auto& key : main_tab_keys())
        if (!t.main_tabs_visibility.contains(key) && tabs->is_object()) tabs->fault(key, "missing");
}

void read_rule_content(ContentReader& tuning, GameTuning& t, const ItemTable& items) {
    using T = GameTuning;
    constexpr std::pair<const char*, std::vector<std::shared_ptr<const RuleParams>> T::*> lists[] = {
        {"cleaning_memo", &T::cleaning_memo},
        {"util_memo", &T::util_memo},
        {"item_memo", &T::item_memo},
        {"protocols", &T::protocols}};
    for (auto [key, member] : lists) t.*member = read_rules(tuning, key, items);
    // One record that applies to every body: a list would be a different thing.
    if (auto memo = tuning.field("default_memos")) t.default_memos = read_rule(*memo, items);
    t.quests = read_quests(tuning, "quests", items);
}

// Reads into a local first, so a missing or empty id leaves the slot as it was.
void read_slot(ContentReader& tuning, const char* key, std::string& out) {
    std::string id;
    if (!tuning.read(key, id)) return;
    if (id.empty()) return tuning.fault(key, "expected a screen id");
    out = id;
}

}  // namespace

const std::vector<std::string>& main_tab_keys() {
    static const std::vector<std::string> keys = {
        "CASES",  "MESSAGES",      "DATABASE",      "SETTINGS",       "PROTOCOLS",        "RACES", "DAMAGES", "SKINS",
        "ORGANS", "PROTOCOL_RENT", "PROTOCOL_RACE", "PROTOCOL_CAUSE", "PROTOCOL_IDENTITY"};
    return keys;
}

void parse_game_tuning(ContentReader& document, GameTuning& t, const ItemTable& items) {
    using T = GameTuning;
    constexpr std::pair<const char*, Money T::*> amounts[] = {{"identity_reward", &T::identity_reward},
                                                              {"cause_reward", &T::cause_reward},
                                                              {"indirect_cause_reward", &T::indirect_cause_reward},
                                                              {"cleaning_penalty", &T::cleaning_penalty},
                                                              {"disposal_penalty", &T::disposal_penalty},
                                                              {"destination_penalty", &T::destination_penalty}};
    constexpr std::pair<const char*, int T::*> days[] = {
        {"quests_from_day", &T::quests_from_day},     {"dirt_from_day", &T::dirt_from_day},
        {"feature_from_day", &T::feature_from_day},   {"occupation_from_day", &T::occupation_from_day},
        {"cleaning_memo_day", &T::cleaning_memo_day}, {"util_memo_day", &T::util_memo_day},
        {"item_memo_day", &T::item_memo_day},         {"requests_day", &T::requests_day},
        {"protocols_day", &T::protocols_day}};
    constexpr std::pair<const char*, std::string T::*> slots[] = {
        {"MAIN_SCENE", &T::MAIN_SCENE},     {"LEVEL_SCENE", &T::LEVEL_SCENE},   {"OPENING_SCENE", &T::OPENING_SCENE},
        {"DAYEND_SCENE", &T::DAYEND_SCENE}, {"ENDING_SCENE", &T::ENDING_SCENE}, {"SPLASH_SCENE", &T::SPLASH_SCENE}};

    // AMOUNT spans both signs, so a penalty may be negative. More than nine billion amounts at the
    // limit would be needed to overflow a 64-bit sum.
    for (auto [key, member] : amounts) document.read(key, t.*member, AMOUNT);
    read_day_values(document, "cryo_price", t.cryo_price, AMOUNT);
    read_day_values(document, "progress", t.progress, between(0.0, 1000.0));
    DayValues<int> pages;
    // Here the key is the page and the value its first day, so {"5": 2} shows page 5 from day 2.
    // Page numbers thus share the 0 to 1000 limit of the day keys.
    read_day_values(document, "cause_rules_updates", pages, DAY);
    t.cause_rules_updates = std::map<int, int>(pages.begin(), pages.end());
    read_tabs(document, t);
    for (auto [key, member] : days) document.read(key, t.*member, DAY);
    read_rule_content(document, t, items);
    for (auto [key, member] : slots) read_slot(document, key, t.*member);
}

void load_game_tuning(const engine::ContentPaths& paths, GameTuning& tuning, const ItemTable& items,
                      engine::FaultLog& log) {
    ContentReader document(read_content_file(paths, GAME_TUNING_FILE, log), GAME_TUNING_FILE, log);
    // An invalid document is not parsed, so the tuning keeps the values it came in with.
    if (document.valid()) parse_game_tuning(document, tuning, items);
}

}  // namespace xenopsy
