#pragma once
// The day's money, worked out from the level results before anything is shown: what
// each body earned and why, the rent and progress in force, and whether the game ends.

#include <string>
#include <vector>

#include "game/records/day_progress.h"
#include "game/records/game_tuning.h"
#include "game/records/level_params.h"

namespace xenopsy {

class Catalogue;

// One body's marks and pay, as its result row shows them. A part of -1 is no part of the pay.
struct BodyPay {
    int position = 0;
    std::string photo;
    std::string b_name;
    std::string b_cause;
    std::string cause_reason;
    bool show_ident = false;
    bool identity = false;
    int cause = -1;
    bool cleaning = false;
    bool disposal = false;
    int destination = 0;
    Money id_reward = -1;
    Money cause_reward = -1;
    Money clean_reward = -1;
    Money util_reward = -1;
    Money item_reward = -1;
    Money b_income = 0;
};

// Pays one body graded on `day` from its result and the level played at its position
// (null when unknown: then the identity counts as graded).
BodyPay pay_body(const DayProgress& result, const LevelParams* level, const GameTuning& tuning, int day,
                 const Catalogue& data);

// The cumulative progress in percent through `day`: every day's rate from the first key on.
double get_overall_percentage(int day, const DayValues<double>& steps);

// Why the game ends after a day, if it does.
enum class GameOver { no, last_day, ending_quest, bankrupt };
inline constexpr int LAST_WORKING_DAY = 24;
GameOver is_game_over(int day, bool ending_quest, Money credits, Money rent);

// "2.0", "16.0", "4.25": one decimal at least.
std::string str_percentage(double value);

}  // namespace xenopsy
