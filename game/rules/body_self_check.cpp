/*
 * Counts the causes of death over a body's limb, liquid and organ harms, checks the limb harms for
 * a missing reason, and turns what it finds into lines of text. Building the lines is kept apart
 * from printing them, so they can be had without any output.
 */
#include "game/rules/body_self_check.h"

#include <cstdio>

namespace xenopsy {

namespace {

// A template, because the three harm lists hold different types that share only the cause flag.
template <typename Harms>
int causes(const Harms& harms) {
    int count = 0;
    // An empty entry adds 0 and a cause adds 1, so a null harm is never dereferenced.
    for (const auto& harm : harms) count += harm && harm->is_cause;
    return count;
}

}  // namespace

std::vector<std::string> body_alarms(const BodyParams& body) {
    const int cause_count = causes(body.damaged_limbs) + causes(body.damaged_liquids) + causes(body.damaged_organs);
    int without_reason = 0;
    // An indirect cause is excused as a cause is; liquids and organs are not asked for a reason.
    for (const auto& harm : body.damaged_limbs)
        without_reason += harm && !harm->is_cause && !harm->indirect_cause && harm->why_not == Damaged::REASONS::NONE;
    std::vector<std::string> alarms;
    if (cause_count == 0) alarms.push_back("ALARM!!! 0 == CAUSE OF DEATH <<<<<<<<");
    if (cause_count > 1) alarms.push_back("ALARM!!! > 1 == CAUSE OF DEATH <<<<<<<<");
    if (without_reason > 0) alarms.push_back("ALARM!!! some damages dont have REASON <<<<<<<<");
    return alarms;
}

void print_body_alarms(const BodyParams& body) {
    for (const auto& alarm : body_alarms(body)) std::fprintf(stderr, "%s\n", alarm.c_str());
}

}  // namespace xenopsy
