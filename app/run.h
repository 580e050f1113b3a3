#pragma once
// Runs the game (or a demo) in a window in real time, or headless in fixed frames, or
// headless through a scenario.

#include "app/options.h"

namespace app {

// The process exit code: 0 on a normal end (or a passed scenario), 1 when SDL cannot start (or the
// scenario fails), 2 for a bad demo name or page, a faulty scenario file or a day the content lacks.
int run(const Options& options);

}  // namespace app
