#pragma once
// Checks an authored body against the catalogue's system of harms, so that what the
// tools show always leads to one cause of death: the body has exactly one cause and
// it can kill; organ findings follow from the limb harms that reach them; diseases
// stand in organs they strike and leave their substance change; every harm that is
// not the cause says why.

#include <string>

#include "engine/content/fault_log.h"
#include "game/records/body_params.h"
#include "game/records/catalogue.h"

namespace xenopsy {

// `path` names the body in `file` ("levels[2].body").
void check_body(const BodyParams& body, const Catalogue& catalogue, const std::string& file, const std::string& path,
                engine::FaultLog& log);

}  // namespace xenopsy
