#pragma once
// The two answers about a body: who it was and what killed it. A level's preset
// answers are one too; a copy holds the very same case and finding records, since
// grading compares them by identity.

#include <memory>

#include "game/records/case_params.h"
#include "game/records/damaged.h"

namespace xenopsy {

struct ReportParams {
    std::shared_ptr<const CaseParams> identity;
    // A limb, organ or substance finding of the body.
    std::shared_ptr<const Damaged> cause;
};

}  // namespace xenopsy
