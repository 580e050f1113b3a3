/*
 * Converts between decibels, linear gain and mixer steps: -20 dB is a gain of 0.1, which becomes
 * volume 13 of 128.
 */
#include "engine/audio/decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

double db_to_linear(double db) {
    if (!(db > SILENCE_DB)) return 0.0;  // also catches NaN
    return std::pow(10.0, db / 20.0);
}

double linear_to_db(double amplitude) {
    // Catches NaN as well as zero and negatives, before the logarithm.
    if (!(amplitude > 0.0)) return SILENCE_DB;
    return std::max(SILENCE_DB, 20.0 * std::log10(amplitude));
}

int mixer_volume(double linear) {
    constexpr int MIX_MAX = 128;  // MIX_MAX_VOLUME, without pulling SDL_mixer into callers
    if (!(linear > 0.0)) return 0;
    // Rounds to the nearest step, so gains below 1/256 come out as 0.
    return std::clamp(int(std::lround(linear * MIX_MAX)), 0, MIX_MAX);
}

}  // namespace engine
