#pragma once
// The alarms a body prints when it comes to the table: it must have exactly one cause
// of death, and every limb harm that is not a cause must say why. They only report;
// the body is played as it is.

#include <string>
#include <vector>

#include "game/records/body_params.h"

namespace xenopsy {

// The alarm lines `body` deserves, in order; none for a sound body.
std::vector<std::string> body_alarms(const BodyParams& body);
// Prints them to the error stream.
void print_body_alarms(const BodyParams& body);

}  // namespace xenopsy
