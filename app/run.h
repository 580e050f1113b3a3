#pragma once
// Runs the game (or a demo) in a window in real time, or headless in fixed frames.

#include "app/options.h"

namespace app {

// The process exit code: 0 on a normal end, 1 when SDL cannot start, 2 for a bad demo name or page.
int run(const Options& options);

}  // namespace app
