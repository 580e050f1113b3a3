#pragma once
// Rules that only hold across records: every enumeration member has its record, every
// reference resolves, and the harm system is consistent (a disease follows the harm
// that causes it). Pictures are checked apart, since art may arrive later than data.

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/catalogue.h"

namespace xenopsy {

void check_catalogue_references(const Catalogue& catalogue, engine::FaultLog& log);

// Every picture, and every species' body layout, resolves inside the content folder.
void check_catalogue_pictures(const Catalogue& catalogue, const engine::ContentPaths& paths, engine::FaultLog& log);

}  // namespace xenopsy
