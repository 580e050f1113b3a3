#pragma once
// The one random source of a tree: reseeded from the clock in play, seeded in tests
// and by --seed, so a run can be replayed.

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed), seed_(seed) {}

    void seed(uint64_t s) {
        engine_.seed(s);
        seed_ = s;
    }
    // Seeds from the wall clock; returns the seed so it can be logged.
    uint64_t randomize();
    uint64_t current_seed() const { return seed_; }

    // Uniform integer in [lo, hi], both inclusive.
    int64_t range_int(int64_t lo, int64_t hi);
    // Uniform real in [lo, hi).
    double range_float(double lo, double hi);
    // Uniform real in [0, 1).
    double randf() { return range_float(0.0, 1.0); }
    uint32_t randi() { return static_cast<uint32_t>(engine_()); }
    bool chance(double p) { return randf() < p; }

    template <typename T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(range_int(0, int64_t(i) - 1))]);
    }
    // A random element's index, or -1 for an empty list (a vector, an array).
    template <typename List>
    int64_t pick_index(const List& list) {
        return std::empty(list) ? -1 : range_int(0, int64_t(std::size(list)) - 1);
    }

private:
    std::mt19937_64 engine_;
    uint64_t seed_;
};

}  // namespace engine
