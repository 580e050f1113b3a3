#include "engine/core/random.h"

#include <chrono>

namespace engine {

uint64_t Random::randomize() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    seed(static_cast<uint64_t>(now));
    return seed_;
}

// Own arithmetic rather than std distributions, whose output differs between
// standard libraries: a seed must replay the same game everywhere.
int64_t Random::range_int(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    if (span == 0) return static_cast<int64_t>(engine_());
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    return lo + static_cast<int64_t>(r % span);
}

double Random::range_float(double lo, double hi) {
    double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    return lo + (hi - lo) * unit;
}

}  // namespace engine
