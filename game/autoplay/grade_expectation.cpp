/*
 * Holds a stored grade against the expected one and reports only the first field that differs, as
 * one line of text.
 */
#include "game/autoplay/grade_expectation.h"

namespace xenopsy {

std::string GradeExpectation::mismatch(const DayProgress* graded) const {
    const std::string where = "day " + std::to_string(day) + ", body " + std::to_string(level) + " (" + body + ")";
    if (!graded) return "GRADE MISSING: " + where + ": no result stored";
    const auto line = [&](const char* field, auto expected, auto got) {
        return "GRADE MISMATCH: " + where + ", " + field + ": expected " + std::to_string(expected) + ", graded " +
               std::to_string(got);
    };
    if (graded->IDENTITY != IDENTITY) return line("IDENTITY", IDENTITY, graded->IDENTITY);
    // An empty CAUSE means nothing is expected, so whatever was graded passes; an expected 0 is
    // still compared.
    if (CAUSE && graded->CAUSE != *CAUSE) return line("CAUSE", *CAUSE, graded->CAUSE);
    if (graded->CLEANING != CLEANING) return line("CLEANING", CLEANING, graded->CLEANING);
    if (graded->DISPOSAL != DISPOSAL) return line("DISPOSAL", DISPOSAL, graded->DISPOSAL);
    return {};
}

}  // namespace xenopsy
