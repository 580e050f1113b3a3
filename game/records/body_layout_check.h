#pragma once
// Rules of the species' body layouts, which the body scene relies on when it builds a
// body: the layout lays out exactly the species' limbs, every limb picture lies on the
// table's bed, each spot lies on its limb where no limb drawn over it hides what is placed
// there, and each joint lies inside both limbs it joins (else the limb never reads as joined).

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/records/catalogue.h"

namespace xenopsy {

// Reads the layout of every species whose scene resolves; with `pictures`, its photo and
// limb pictures must resolve too.
void check_body_layouts(const Catalogue& catalogue, const engine::ContentPaths& paths, bool pictures,
                        engine::FaultLog& log);

}  // namespace xenopsy
