#pragma once
// One working day: its bodies, what the case cards reveal, which tools are hidden,
// and what is new in the protocols and the database.

#include <map>
#include <memory>
#include <vector>

#include "game/records/alien_params.h"
#include "game/records/level_params.h"
#include "game/records/tool_params.h"

namespace xenopsy {

// Records of the messages and the rules, loaded with their own content.
struct MessageParams;
struct RuleParams;

struct DayParams {
    // Keyed 0, 1, 2 … without gaps.
    std::map<int, LevelParams> levels;
    // Play the bodies in a random order; else in key order.
    bool random_order = true;
    // When not empty, the computer opens on the messages at the start of the day.
    std::vector<std::shared_ptr<const MessageParams>> messages;
    // Hidden for the whole day.
    std::vector<ToolParams::TYPES> locked_tools;
    // Whether the destination containers for organs and items are shown.
    bool items = true;
    // Species the decoys and wholly generated cases are drawn from.
    std::vector<AlienParams::RACES> day_aliens;
    // Rules that apply on this day only.
    std::vector<std::shared_ptr<const RuleParams>> requests;

    // --- case hints: what the case cards reveal (species hints exclude each other in this order)
    bool case_photo = false;
    bool case_race = false;
    bool case_chars = false;
    bool case_feature = false;
    bool case_age = false;
    bool case_time = false;
    bool case_occupation = false;
    // Only counts as a hint.
    bool case_requests = false;

    // --- pages of the protocols that are new today
    bool new_rent = false;
    bool new_race_det = false;
    bool new_cause = false;
    bool new_request = false;
    // --- tabs of the database that are new today
    bool new_race = false;
    bool new_skin = false;
    bool new_damage = false;
    bool new_organ = false;

    // Whether the cards reveal the species, so decoys are kept apart by it.
    bool reveals_species() const { return case_photo || case_race; }
};

}  // namespace xenopsy
