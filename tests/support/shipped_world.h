#pragma once
// A headless game on the shipped content with the services the game runs with (no
// renderer, so nothing is drawn), as `xenopsy --day N` opens it: the one world the
// tests and the benchmarks share. Rasters and synthesised sounds are kept in the build
// folder's cache between runs, as the game keeps them in the user's, so a test pays
// for the shipped music once per build instead of once per test.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/testing/harness.h"
#include "game/autoload.h"

namespace engine {
class DiskCache;
}

namespace shipped_world {

// The shipped content as the game reads it; a fault in it fails the caller's check.
xenopsy::GameContent content(engine::FaultLog& log);

// The cache the worlds share: the build folder's, created when first needed.
std::shared_ptr<const engine::DiskCache> cache();

// A world seeded with `seed` on `content`, opened on working day `day` (the main menu
// when none), keeping rasters and sounds in `disk` (a benchmark times a cold one).
std::unique_ptr<engine::Harness> start(xenopsy::GameContent content, std::optional<int> day, uint64_t seed = 1,
                                       std::shared_ptr<const engine::DiskCache> disk = cache());

}  // namespace shipped_world
