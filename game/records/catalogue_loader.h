#pragma once
// Fills a Catalogue from content/catalogue/*.json. Each file holds one list of records
// (icons.json: name-to-picture maps); members are written by name, records are keyed
// by their enumeration member or id. Every fault is one line in `log`; the rest loads.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/catalogue.h"

namespace xenopsy {

// The catalogue files, as paths inside the content folder.
namespace catalogue_files {
inline constexpr const char* ALIENS = "catalogue/aliens.json";
inline constexpr const char* LIMBS = "catalogue/limbs.json";
inline constexpr const char* ORGANS = "catalogue/organs.json";
inline constexpr const char* SKINS = "catalogue/skins.json";
inline constexpr const char* DAMAGES = "catalogue/damages.json";
inline constexpr const char* DISEASES = "catalogue/diseases.json";
inline constexpr const char* FEATURES = "catalogue/features.json";
inline constexpr const char* ITEMS = "catalogue/items.json";
inline constexpr const char* ICONS = "catalogue/icons.json";
}  // namespace catalogue_files

void load_catalogue(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log);

}  // namespace xenopsy
