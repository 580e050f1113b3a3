#pragma once
// Fills `Data.DAYS` from content/days/day_NN.json, one file per day, NN its index.
// Bodies name catalogue items by id and a preset report names the level's own case
// and harm records; the loader resolves those names to the records themselves, so a
// report's cause is the very record the body holds. Every fault is one line in `log`.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/catalogue.h"

namespace xenopsy {

namespace day_files {
inline constexpr const char* FOLDER = "days";
// "days/day_03.json"
std::string file_of(int day);
}  // namespace day_files

// Reads the catalogue's items, so the catalogue is loaded first.
void load_days(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log);

}  // namespace xenopsy
