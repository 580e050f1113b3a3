#pragma once
// One body of a day: the body itself, what is known of its case in advance, the
// authored decoys and any answers given beforehand.

#include <memory>
#include <vector>

#include "game/records/body_params.h"
#include "game/records/case_params.h"
#include "game/records/report_params.h"

namespace xenopsy {

struct LevelParams {
    // `case` in the data; the species, name, age and occupation set here override the
    // generated correct case. Null for none.
    std::shared_ptr<const CaseParams> case_;
    // When not empty, offered with the correct case instead of generated decoys.
    std::vector<std::shared_ptr<const CaseParams>> case_pool;
    // Every authored level has one; the level screen builds the body from it.
    std::shared_ptr<const BodyParams> body;
    // Answers given in advance; null for none.
    std::shared_ptr<const ReportParams> report;
};

}  // namespace xenopsy
