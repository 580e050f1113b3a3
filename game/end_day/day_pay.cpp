/*
 * Turns one graded body into pay, adds up the progress rates of the days so far, and decides
 * whether the game goes on after a day. Pay is built part by part into one running income, and the
 * memo days in the tuning decide which parts count yet. The functions keep no state and leave
 * their arguments unchanged.
 */
#include "game/end_day/day_pay.h"

#include <algorithm>
#include <cstdio>

#include "game/records/catalogue.h"

namespace xenopsy {

namespace {

// Wrong places over every type and index of a destination table.
template <typename Type>
int count_false(const std::map<Type, std::map<int, bool>>& table) {
    int count = 0;
    for (const auto& [type, by_index] : table)
        for (const auto& [index, right] : by_index) count += right ? 0 : 1;
    return count;
}

}  // namespace

BodyPay pay_body(const DayProgress& result, const LevelParams* level, const GameTuning& tuning, int day,
                 const Catalogue& data) {
    BodyPay pay;
    pay.position = result.CURRENT_LEVEL;
    if (level && level->body) {
        auto alien = data.ALIENS.find(level->body->alien);
        if (alien != data.ALIENS.end()) pay.photo = alien->second.photo;
    }
    if (result.IDENTITY_ANSWER) pay.b_name = result.IDENTITY_ANSWER->str_name();
    if (result.CAUSE_ANSWER) {
        pay.b_cause = result.CAUSE_ANSWER->str_name(data);
        pay.cause_reason = result.CAUSE_ANSWER->str_reason(data.tr);
    }
    Money income = 0;
    // The identity is paid only when the level's report does not already give it; a missing level
    // or report counts as not given.
    pay.show_ident = !(level && level->report && level->report->identity);
    if (pay.show_ident) {
        pay.identity = result.IDENTITY;
        pay.id_reward = result.IDENTITY ? tuning.identity_reward : 0;
        income += pay.id_reward;
    }
    pay.cause = result.CAUSE;
    // Three outcomes: 1 pays the full reward, 0 the indirect one, and anything else nothing.
    pay.cause_reward = result.CAUSE == 1 ? tuning.cause_reward : result.CAUSE == 0 ? tuning.indirect_cause_reward : 0;
    income += pay.cause_reward;
    // Before its memo day a part keeps the -1 that marks it as no part of the pay. The penalty is
    // added as it stands, so its sign in the tuning decides which way the income moves.
    if (day >= tuning.cleaning_memo_day) {
        pay.cleaning = result.CLEANING;
        pay.clean_reward = result.CLEANING ? 0 : tuning.cleaning_penalty;
        income += pay.clean_reward;
    }
    if (day >= tuning.util_memo_day) {
        pay.disposal = result.DISPOSAL;
        pay.util_reward = result.DISPOSAL ? 0 : tuning.disposal_penalty;
        income += pay.util_reward;
    }
    if (day >= tuning.item_memo_day) {
        const int errors = count_false(result.ITEM_DESTINATION) + count_false(result.ORGAN_COND_DESTINATION);
        pay.destination = errors;
        // Charged per wrong place: two items and one organ misplaced make three penalties.
        pay.item_reward = errors == 0 ? 0 : tuning.destination_penalty * errors;
        income += pay.item_reward;
    }
    pay.b_income = income;
    return pay;
}

double get_overall_percentage(int day, const DayValues<double>& steps) {
    if (steps.empty()) return 0;
    DayValues<double> sorted = steps;
    // A stable sort keeps equal days in list order; the earlier of two then spans no days, so the
    // later one's rate counts.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (day < sorted.front().first) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto [key, rate] = sorted[i];
        // A rate holds until the next key or through today. With 2.0 from day 1 and 3.5 from day
        // 5, day 6 gives 4 * 2.0 + 2 * 3.5 = 15.
        const int end = std::min(i + 1 < sorted.size() ? sorted[i + 1].first : day + 1, day + 1);
        if (day >= key && end > key) sum += (end - key) * rate;
    }
    return sum;
}

GameOver is_game_over(int day, bool ending_quest, Money credits, Money rent) {
    // The order sets which reason is reported when several hold: the last day hides a quest
    // ending, and both hide bankruptcy.
    if (day == LAST_WORKING_DAY) return GameOver::last_day;
    if (ending_quest) return GameOver::ending_quest;
    // Credits equal to the rent leave zero, which is still enough to go on.
    if (credits - rent < 0) return GameOver::bankrupt;
    return GameOver::no;
}

std::string str_percentage(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    // Trailing zeros go, but one decimal stays.
    while (shown.size() > 1 && shown.back() == '0' && shown[shown.size() - 2] != '.') shown.pop_back();
    return shown;
}

}  // namespace xenopsy
