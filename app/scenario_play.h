#pragma once
// `xenopsy --scenario FILE`: the game, headless, played through a scenario file.

#include "app/options.h"

namespace app {

// 0 when the scenario passes, 1 when a check fails (after its one line) or SDL refuses, 2 for a faulty file.
int play_scenario(const Options& options);

}  // namespace app
