// The day's money: what each body earns and why, the progress through the days, and
// when the game ends.

#include "game/end_day/day_pay.h"

#include <gtest/gtest.h>

#include "game/end_day/body_result.h"
#include "game/records/catalogue.h"

namespace {

using namespace xenopsy;

// Penalties are stored as negative amounts, so a body's income is a plain sum. The memo days 2, 4
// and 8 lie apart, so a test day can bring disposal into force without cleaning, or both without
// the item rules.
GameTuning tuning() {
    GameTuning t;
    t.identity_reward = 40;
    t.cause_reward = 30;
    t.indirect_cause_reward = 15;
    t.cleaning_penalty = -15;
    t.disposal_penalty = -20;
    t.destination_penalty = -10;
    t.util_memo_day = 2;
    t.cleaning_memo_day = 4;
    t.item_memo_day = 8;
    return t;
}

TEST(DayPay, EachPartAppliesFromItsDayWithItsSign) {
    const Catalogue data;
    DayProgress wrong_places;
    wrong_places.IDENTITY = true;
    wrong_places.CAUSE = 1;
    wrong_places.CLEANING = true;
    wrong_places.DISPOSAL = true;
    // A false entry is a thing sent to the wrong place. The two false organs here and the false
    // item below make 3 misplaced things; the organ marked true costs nothing.
    wrong_places.ORGAN_COND_DESTINATION[OrganParams::TYPES(1)] = {{0, false}, {1, false}, {2, true}};
    wrong_places.ITEM_DESTINATION[ItemParams::TYPES::TRASH] = {{0, false}};
    DayProgress all_wrong;
    // CAUSE has three values in these tests: 1 pays the full reward, 0 the indirect one and -1
    // nothing.
    all_wrong.CAUSE = -1;
    DayProgress indirect;
    indirect.IDENTITY = true;
    indirect.CAUSE = 0;
    const struct {
        const char* name;
        const DayProgress& result;
        int day;
        // In the part columns -1 means the part is not in force yet, while 0 means it is in force
        // and moves no money. The -1 is a marker and stays out of the income: on day 0 the sum is
        // 40 + 30 = 70. On day 8 it is 40 + 30 - 3 * 10 = 40.
        Money id, cause, clean, util, item, income;
        int destination;
    } cases[] = {
        {"day 0: identity and cause only", wrong_places, 0, 40, 30, -1, -1, -1, 70, 0},
        {"disposal from its day", all_wrong, 2, 0, 0, -1, -20, -1, -20, 0},
        {"cleaning from its day", all_wrong, 4, 0, 0, -15, -20, -1, -35, 0},
        {"two organs and an item in the wrong place", wrong_places, 8, 40, 30, 0, 0, -30, 40, 3},
        {"an indirect cause", indirect, 0, 40, 15, -1, -1, -1, 55, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyPay pay = pay_body(c.result, nullptr, tuning(), c.day, data);
        EXPECT_EQ(pay.id_reward, c.id);
        EXPECT_EQ(pay.cause_reward, c.cause);
        EXPECT_EQ(pay.clean_reward, c.clean);
        EXPECT_EQ(pay.util_reward, c.util);
        EXPECT_EQ(pay.item_reward, c.item);
        EXPECT_EQ(pay.destination, c.destination);
        EXPECT_EQ(pay.b_income, c.income);
    }
}

TEST(DayPay, APresetIdentityIsNeitherShownNorPaidEvenWhenRight) {
    LevelParams level;
    auto report = std::make_shared<ReportParams>();
    report->identity = std::make_shared<CaseParams>();
    level.report = report;
    DayProgress result;
    result.IDENTITY = true;
    result.CAUSE = -1;
    const BodyPay pay = pay_body(result, &level, tuning(), 0, Catalogue{});
    EXPECT_FALSE(pay.show_ident);
    // The result says the identity is right, yet the preset one gives the marker -1 instead of 40,
    // and the income stays 0.
    EXPECT_EQ(pay.id_reward, -1);
    EXPECT_EQ(pay.b_income, 0);
    // A wrong cause before the memo days: one line, +0$.
    BodyResultStyle style;
    style.cleaning_memo_day = style.util_memo_day = style.item_memo_day = 1;
    EXPECT_EQ(BodyResult::str_breakdown(pay, style, [](const std::string& k) { return k; }), "CAUSE: +0$");
    style.day = 1;
    // Day 9 is past the three memo days, so cleaning and disposal, left false, cost 15 and 20.
    // With nothing misplaced the contents line reads 0$, without the plus sign that the cause line
    // has.
    BodyPay later = pay_body(result, &level, tuning(), 9, Catalogue{});
    EXPECT_EQ(BodyResult::str_breakdown(later, style, [](const std::string& k) { return k; }),
              "CAUSE: +0$\nCLEANING: -15$\nDISPOSITION: -20$\nCONTENTS: 0$");
}

TEST(DayPay, ProgressAddsEveryDaysRateAndShowsOneDecimalAtLeast) {
    const DayValues<double> steps{{0, 2.0}, {5, 3.0}};
    // The rates are summed over the days from 0 to the asked one, inclusive: days 0 to 4 give 5 *
    // 2 = 10, days 5 and 6 give 2 * 3 = 6, together 16. Days before the first step add nothing.
    EXPECT_EQ(get_overall_percentage(6, steps), 16.0);
    EXPECT_EQ(get_overall_percentage(0, steps), 2.0);
    EXPECT_EQ(get_overall_percentage(3, {{5, 3.0}}), 0.0);
    EXPECT_EQ(get_overall_percentage(3, {}), 0.0);
    EXPECT_EQ(value_of_day(steps, 6), 3.0);
    EXPECT_EQ(str_percentage(16.0), "16.0");
    EXPECT_EQ(str_percentage(4.25), "4.25");
    EXPECT_EQ(str_percentage(3.0), "3.0");
    const DayValues<Money> rent{{0, 100}, {3, 150}, {7, 200}};
    // A value holds until the next step: day 5 still has the 150 set on day 3, because 200 starts
    // on day 7.
    EXPECT_EQ(value_of_day(rent, 5), 150);
    EXPECT_EQ(value_of_day(rent, 0), 100);
}

TEST(DayPay, TheGameEndsOnTheLastDayOnAnEndingQuestOrWhenTheRentCannotBePaid) {
    // The order of the checks matters. With -500 against a rent of 100 the last day still wins,
    // and so does the ending quest below. Having exactly the rent, 100 against 100, is enough to
    // go on.
    EXPECT_EQ(is_game_over(24, false, -500, 100), GameOver::last_day);
    EXPECT_EQ(is_game_over(10, true, -500, 100), GameOver::ending_quest);
    EXPECT_EQ(is_game_over(10, false, 99, 100), GameOver::bankrupt);
    EXPECT_EQ(is_game_over(10, false, 100, 100), GameOver::no);
}

}  // namespace
