/*
 * Compares the whole text that `verdict_text()` builds from a day's results, so order, line breaks
 * and colour tags are all checked. The day and the tuning decide which tasks get a line, the
 * results decide how each line reads, and the translator supplies the words.
 */
#include "game/computer/verdict_lines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace xenopsy;

namespace {

// Keys stand for their translations, so the test reads which line came out.
const Translator keys_only = [](std::string_view key) { return std::string(key); };

// With these days, the disposal line joins on day 2, the cleaning line on day 4 and the
// destination line on day 8.
GameTuning tuning() {
    GameTuning t;
    t.main_tabs_visibility["CASES"] = 1;
    t.util_memo_day = 2;
    t.cleaning_memo_day = 4;
    t.item_memo_day = 8;
    return t;
}

}  // namespace

TEST(VerdictLines, OneLinePerTaskGradedThatDay) {
    DayProgress right;
    // The item destinations stay empty, and day 8 still expects them correct: no items means
    // nothing was wrong.
    right.CAUSE = 1;
    right.IDENTITY = right.CLEANING = right.DISPOSAL = true;
    struct Case {
        int day;
        std::string text;
    };
    const Case cases[] = {
        {0, "[wave]CAUSE_CORRECT"},
        {1, "[wave]CAUSE_CORRECT\nIDENTITY_CORRECT"},
        {2, "[wave]CAUSE_CORRECT\nIDENTITY_CORRECT\nDISPOSAL_CORRECT"},
        {4, "[wave]CAUSE_CORRECT\nIDENTITY_CORRECT\nCLEANING_CORRECT\nDISPOSAL_CORRECT"},
        {8, "[wave]CAUSE_CORRECT\nIDENTITY_CORRECT\nCLEANING_CORRECT\nDISPOSAL_CORRECT\nDESTINATION_CORRECT"},
        {25, "[wave]CAUSE_CORRECT\nIDENTITY_CORRECT"},
    };
    for (const Case& c : cases) EXPECT_EQ(verdict_text(right, tuning(), c.day, keys_only), c.text) << "day " << c.day;
}

TEST(VerdictLines, WrongAnswersInRedIndirectInAmberAndTheCauseTellsItsReason) {
    auto finding = std::make_shared<DamagedLimbs>();
    finding->why_not = Damaged::REASONS::NONE;
    DayProgress wrong;
    wrong.CAUSE = -1;
    wrong.CAUSE_ANSWER = finding;
    // One wrong item among two is enough to turn the whole line wrong.
    wrong.ITEM_DESTINATION[ItemParams::TYPES::FILE] = {{0, true}, {2, false}};
    EXPECT_EQ(verdict_text(wrong, tuning(), 8, keys_only),
              "[wave][color=c32050]NONE[/color]\n[color=c32050]IDENTITY_INCORRECT[/color]\n"
              "[color=c32050]CLEANING_INCORRECT[/color]\n[color=c32050]DISPOSAL_INCORRECT[/color]\n"
              "[color=c32050]DESTINATION_INCORRECT[/color]");
    DayProgress indirect;
    indirect.CAUSE = 0;
    EXPECT_EQ(verdict_text(indirect, tuning(), 0, keys_only), "[wave][color=febe90]INDIRECT_CAUSE[/color]");
    // Capitals in the player's language.
    const Translator russian = [](std::string_view) { return std::string("Причина верна"); };
    // The capitals must work beyond ASCII, hence a Cyrillic text in mixed case.
    DayProgress cause;
    cause.CAUSE = 1;
    EXPECT_EQ(verdict_text(cause, tuning(), 0, russian), "[wave]ПРИЧИНА ВЕРНА");
}
