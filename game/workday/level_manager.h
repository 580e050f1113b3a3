#pragma once
// The level manager of a working day: it holds the player's answers for the body on
// the table, which the report tool makes and clears, the lever checks, and grading
// reads when the body leaves.

#include <optional>

#include "engine/core/node.h"
#include "game/records/report_params.h"

namespace xenopsy {

class LevelManager : public engine::Node {
public:
    LevelManager() : engine::Node("Manager") {}

    // No record until the first body starts; empty again between bodies.
    std::optional<ReportParams> ANSWERS;
};

}  // namespace xenopsy
