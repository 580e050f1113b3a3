#pragma once
// `xenopsy --autoplay`: the bot plays one working day through the game's input, headless
// as fast as frames can be computed, or in a window at the speed of play.

#include "app/options.h"

namespace app {

// 0 when the day reached its end, 1 when the bot failed (after its one line) or SDL
// refused, 2 for a day the content lacks.
int play_autoplay(const Options& options);

}  // namespace app
