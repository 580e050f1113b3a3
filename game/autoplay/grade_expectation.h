#pragma once
// What the bot expects the grade of a body to say, from its own decisions alone: an
// answer it gave as the rules demand is right, one it flipped on purpose is wrong, a
// duty before its day keeps the result's default. After the body leaves, the grade
// the game stored is held against it field by field.

#include <optional>
#include <string>

#include "game/records/day_progress.h"

namespace xenopsy {

struct GradeExpectation {
    int day = 0;
    int level = 0;
    std::string body;  // the species, for the failure line
    bool IDENTITY = false;
    std::optional<int> CAUSE;
    bool CLEANING = false;
    bool DISPOSAL = false;

    // "" when the grade says what was expected, else one line naming the day, the body,
    // the field, what was expected and what was graded.
    std::string mismatch(const DayProgress* graded) const;
};

}  // namespace xenopsy
