/*
 * Builds the verdict text from one body's grades. verdict_text() collects the lines in a fixed
 * order, the cause first and then those whose day has come, and joins them behind a single wave
 * tag. The grades are used as recorded; only the destinations are reduced here, from many to one.
 */
#include "game/computer/verdict_lines.h"

#include <vector>

#include "engine/core/utf8.h"

namespace xenopsy {

namespace {

std::string colored(const char* color, const std::string& text) {
    return "[color=" + std::string(color) + "]" + text + "[/color]";
}

// Right in the cloud's colour, wrong in red; the texts in capitals.
std::string graded(bool right, const TextKey& correct, const TextKey& incorrect, const Translator& tr) {
    const std::string text = engine::utf8_to_upper(tr((right ? correct : incorrect).value()));
    return right ? text : colored(VerdictColors::WRONG, text);
}

// Adds 1 for each false grade in both maps. With no entries the sum is 0, which verdict_text()
// shows as correct.
int wrong_places(const DayProgress& result) {
    int wrong = 0;
    const auto count = [&](const auto& by_type) {
        for (const auto& [type, grades] : by_type)
            for (const auto& [index, right] : grades) wrong += !right;
    };
    count(result.ITEM_DESTINATION);
    count(result.ORGAN_COND_DESTINATION);
    return wrong;
}

}  // namespace

std::string verdict_text(const DayProgress& result, const GameTuning& t, int day, const Translator& tr) {
    std::vector<std::string> lines;
    // 1 is right, 0 indirect, and any other value wrong. A wrong cause without a chosen answer
    // still takes up a line, with empty text.
    if (result.CAUSE == 1)
        lines.push_back(engine::utf8_to_upper(tr(keys::CAUSE_CORRECT.value())));
    else if (result.CAUSE == 0)
        lines.push_back(colored(VerdictColors::INDIRECT, engine::utf8_to_upper(tr(keys::INDIRECT_CAUSE.value()))));
    else
        lines.push_back(colored(VerdictColors::WRONG, result.CAUSE_ANSWER ? result.CAUSE_ANSWER->str_reason(tr) : ""));
    const auto cases = t.main_tabs_visibility.find("CASES");
    // Without a CASES entry the identity line is left out on every day.
    if (cases != t.main_tabs_visibility.end() && day >= cases->second)
        lines.push_back(graded(result.IDENTITY, keys::IDENTITY_CORRECT, keys::IDENTITY_INCORRECT, tr));
    // A duty with memo day 5 has its line on days 5 to 24.
    const bool duties = day < VERDICT_DUTIES_UNTIL_DAY;
    if (duties && day >= t.cleaning_memo_day)
        lines.push_back(graded(result.CLEANING, keys::CLEANING_CORRECT, keys::CLEANING_INCORRECT, tr));
    if (duties && day >= t.util_memo_day)
        lines.push_back(graded(result.DISPOSAL, keys::DISPOSAL_CORRECT, keys::DISPOSAL_INCORRECT, tr));
    if (duties && day >= t.item_memo_day)
        lines.push_back(graded(wrong_places(result) == 0, keys::DESTINATION_CORRECT, keys::DESTINATION_INCORRECT, tr));
    std::string text = "[wave]";
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

}  // namespace xenopsy
