/*
 * Parses first, so a help request or a fault ends the process before anything is checked or run.
 */
#include "app/game_start.h"
#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::parse_options(argc, argv, app::game_locales(), options)) return *code;
    if (options.check_content) return app::check_game_content();
    return app::run(options);
}
