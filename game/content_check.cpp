/*
 * Loads the content into one catalogue and one tuning record, runs the checks over them and
 * gathers the faults in a single log. run_content_check() does not stop at a fault, so one run can
 * report many; check_content() turns the log into a summary and an exit code. Loading has to come
 * before the checks that read its results.
 */
#include "game/content_check.h"

#include <cstdio>
#include <string>

#include "engine/audio/audio.h"
#include "game/computer/case_files/case_files_layout.h"
#include "game/computer/computer_layout.h"
#include "game/computer/database/database_layout.h"
#include "game/end_day/day_end.h"
#include "game/generator/day_check.h"
#include "game/generator/day_fairness_check.h"
#include "game/records/body_layout_check.h"
#include "game/records/catalogue_check.h"
#include "game/records/catalogue_loader.h"
#include "game/records/day_loader.h"
#include "game/records/ending_loader.h"
#include "game/records/engine_content_check.h"
#include "game/records/game_tuning_loader.h"
#include "game/records/picture_paths.h"
#include "game/records/sound_paths.h"
#include "game/records/translation_check.h"
#include "game/screens/game_screens.h"
#include "game/screens/level_layout.h"

namespace xenopsy {

namespace {

// The sounds code names; a fault names the constant's declaration.
void check_code_sounds(const engine::ContentPaths& paths, engine::FaultLog& log) {
    // The extensions come from the audio engine, so that this check and playback cannot drift
    // apart.
    for (const SoundPath* sound : code_sound_paths())
        if (!paths.resolve(sound->value(), engine::Audio::sound_extensions()))
            log.add(sound->declared_at(), "SoundPath", "\"" + sound->value() + "\" not found");
}

// The pictures code names; a fault names the constant's declaration.
void check_code_pictures(const engine::ContentPaths& paths, engine::FaultLog& log) {
    for (const PicturePath* picture : code_picture_paths())
        if (!paths.resolve(picture->value(), {".svg", ".png"}))
            log.add(picture->declared_at(), "PicturePath", "\"" + picture->value() + "\" not found");
}

}  // namespace

engine::FaultLog run_content_check(const engine::ContentPaths& paths, const ContentCheckOptions& options) {
    engine::FaultLog log;
    Catalogue catalogue;
    load_catalogue(paths, catalogue, log);
    check_catalogue_references(catalogue, log);
    // The days are loaded against the filled catalogue, and check_days() and check_days_fair()
    // read them from it.
    load_days(paths, catalogue, log);
    GameTuning tuning;
    // ITEMS must be filled by now, as the tuning is loaded against it.
    load_game_tuning(paths, tuning, catalogue.ITEMS, log);
    check_days(catalogue, tuning, log);
    check_days_fair(catalogue, log);
    // Runs with or without pictures and takes the flag along, unlike the group below, which is
    // skipped whole.
    check_body_layouts(catalogue, paths, options.pictures, log);
    if (options.pictures) {
        check_catalogue_pictures(catalogue, paths, log);
        check_code_pictures(paths, log);
        check_level_layout_pictures(paths, log);
        check_computer_layout_pictures(paths, log);
    }
    check_endings(catalogue, paths, options.pictures, log);
    check_translations(catalogue, paths, log);
    // Called for the faults they log: nothing these two calls make or load is kept here.
    make_game_screens(paths, log);
    load_day_end_layout(paths, log);
    check_case_files_layout(paths, options.pictures, log);
    check_database_layout(paths, options.pictures, log);
    check_code_sounds(paths, log);
    check_engine_content(paths, log);
    return log;
}

int check_content(const engine::ContentPaths& paths, const ContentCheckOptions& options) {
    const engine::FaultLog log = run_content_check(paths, options);
    if (log.empty()) {
        std::printf("content check: no fault\n");
        return 0;
    }
    std::printf("content check: %zu fault(s)\n", log.faults().size());
    // One code for any number of faults. The count itself would not do: where an exit status keeps
    // 8 bits, 256 faults would read as 0.
    return 1;
}

}  // namespace xenopsy
