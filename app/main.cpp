#include <cstdio>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parse_options(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "xenopsy: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    return app::run(*options);
}
