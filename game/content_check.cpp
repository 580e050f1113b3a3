#include "game/content_check.h"

#include <cstdio>

#include "game/records/catalogue_check.h"
#include "game/records/catalogue_loader.h"
#include "game/records/game_tuning_loader.h"
#include "game/screens/game_screens.h"

namespace xenopsy {

FaultLog run_content_check(const engine::ContentPaths& paths, const ContentCheckOptions& options) {
    FaultLog log;
    Catalogue catalogue;
    load_catalogue(paths, catalogue, log);
    check_catalogue_references(catalogue, log);
    if (options.pictures) check_catalogue_pictures(catalogue, paths, log);
    GameTuning tuning;
    load_game_tuning(paths, tuning, log);
    make_game_screens(paths, log);
    return log;
}

int check_content(const engine::ContentPaths& paths, const ContentCheckOptions& options) {
    const FaultLog log = run_content_check(paths, options);
    if (log.empty()) {
        std::printf("content check: no fault\n");
        return 0;
    }
    std::printf("content check: %zu fault(s)\n", log.faults().size());
    return 1;
}

}  // namespace xenopsy
