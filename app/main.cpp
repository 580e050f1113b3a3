#include <cstdio>

#include "app/game_start.h"
#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parse_options(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "xenopsy: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (options->check_content) return app::check_game_content();
    return app::run(*options);
}
