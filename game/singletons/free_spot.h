#pragma once
// The free-spot draw every random placement on the body uses, and the drop zones
// through Global::random_spot: candidates are the holder's children, drawn uniformly
// and struck off until one is free. The rules say when a spot counts as taken for
// each kind of object.

#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/random.h"

namespace xenopsy {

using SpotTaken = std::function<bool(const engine::Node& spot)>;

// A free child of `holder`, or null when every one is taken.
engine::Node* draw_free_spot(engine::Random& random, const engine::Node& holder, const SpotTaken& taken);

// Puts `object` into a drawn spot and hands it back; with no free spot prints
// `message` to stderr and drops the object (null comes back).
template <typename T>
T* place_in_free_spot(engine::Random& random, engine::Node& holder, std::unique_ptr<T> object, const SpotTaken& taken,
                      const char* message);
void report_no_space(const char* message);

namespace spot_rules {
// Organ slots and feature spots: any child at all.
bool has_any_child(const engine::Node& spot);
// A mark of `group` already lies among the spot's first `depth` places: the first
// child, or the last one when the spot holds exactly 2 … `depth` children.
SpotTaken holds_mark_of(const char* group, size_t depth);
}  // namespace spot_rules

inline constexpr const char* NO_SPACE_FEATURE = "NO SPACE FOR THE FEATURE!!";
inline constexpr const char* NO_SPACE_DAMAGE = "NO SPACE FOR THE DAMAGE!!";
inline constexpr const char* NO_SPACE_DIRT = "NO SPACE FOR THE DIRT!!";
inline constexpr const char* NO_SPACE_ORGAN = "NO SPACE FOR THE ORGAN!!";
inline constexpr const char* NO_SPACE_JOB_TAG = "NO SPACE FOR THE JOB TAGGGGG!!";

template <typename T>
T* place_in_free_spot(engine::Random& random, engine::Node& holder, std::unique_ptr<T> object, const SpotTaken& taken,
                      const char* message) {
    engine::Node* spot = draw_free_spot(random, holder, taken);
    if (!spot) {
        report_no_space(message);
        return nullptr;
    }
    return spot->add_child(std::move(object));
}

}  // namespace xenopsy
