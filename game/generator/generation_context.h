#pragma once
// What the generator reads of the running game for one draw: the catalogue, the day
// being played and its thresholds, the random source, and what the body on the table
// drew for itself when it was built. Gathered by the singleton, so the draws
// themselves need no tree.

#include "engine/core/random.h"
#include "game/generator/body_choices.h"
#include "game/records/catalogue.h"

namespace xenopsy {

struct GenerationContext {
    GenerationContext(const Catalogue& catalogue, engine::Random& source) : data(catalogue), random(source) {}

    const Catalogue& data;
    engine::Random& random;
    int current_day = 0;
    // Today's record; null when the content has no such day.
    const DayParams* day = nullptr;
    int feature_from_day = 0;
    int occupation_from_day = 0;
    BodyChoices body;
};

}  // namespace xenopsy
