/*
 * Finds a free child of a holder by random trial, with the test for "taken" passed in as a rule;
 * spot_rules supplies such rules.
 */
#include "game/singletons/free_spot.h"

#include <iostream>
#include <string>
#include <vector>

namespace xenopsy {

engine::Node* draw_free_spot(engine::Random& random, const engine::Node& holder, const SpotTaken& taken) {
    std::vector<engine::Node*> candidates;
    for (const auto& child : holder.get_children()) candidates.push_back(child.get());
    while (!candidates.empty()) {
        const auto index = static_cast<size_t>(random.pick_index(candidates));
        engine::Node* spot = candidates[index];
        if (!taken(*spot)) return spot;
        // Striking off the taken spot means each child is tested at most once, so the loop ends
        // even when all are taken.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return nullptr;
}

void report_no_space(const char* message) { std::cerr << message << "\n"; }

namespace spot_rules {

bool has_any_child(const engine::Node& spot) { return spot.get_child_count() > 0; }

SpotTaken holds_mark_of(const char* group, size_t depth) {
    // The group name is copied into the closure, so the rule does not depend on the caller's
    // pointer staying valid.
    return [group = std::string(group), depth](const engine::Node& spot) {
        const size_t count = spot.get_child_count();
        if (count == 0) return false;
        if (spot.get_child(0)->is_in_group(group)) return true;
        // With a depth of 3, a spot of 2 or 3 children is also judged by its last child, but one
        // of 4 only by its first.
        return count >= 2 && count <= depth && spot.get_child(count - 1)->is_in_group(group);
    };
}

}  // namespace spot_rules

}  // namespace xenopsy
