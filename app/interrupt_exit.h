#pragma once
// Headless runs poll no window events, so SDL's own SIGINT/SIGTERM handling (a quit
// event) would never be seen: a bot's day or a scenario would run on to its end.

namespace app {

// From now on SIGINT and SIGTERM end the process at once, with 128 plus the signal's
// number as its exit code and one line on stderr. Call after SDL_Init, which installs
// handlers of its own.
void exit_at_once_on_interrupt();

}  // namespace app
