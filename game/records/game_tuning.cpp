/*
 * Finds the daily rent by walking the price steps until one starts after the day.
 */
#include "game/records/game_tuning.h"

namespace xenopsy {

Money rent_of_day(const DayValues<Money>& cryo_price, int day) {
    Money rent = 0;
    for (const auto& [from_day, price] : cryo_price) {
        if (from_day > day) break;
        rent = price;
    }
    return rent;
}

}  // namespace xenopsy
