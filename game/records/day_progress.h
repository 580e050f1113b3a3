#pragma once
// The graded result of one body. Grading fills it once when the body leaves the
// table; the day end pays from it and the save file keeps it. The upper-case field
// names are the names the day end reads and the save file stores.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/records/case_params.h"
#include "game/records/damaged.h"
#include "game/records/data_enums.h"
#include "game/records/harm_types.h"
#include "game/records/item_params.h"
#include "game/records/organ_params.h"

namespace xenopsy {

// What one organ was like, and where it went, when its body left the table.
struct OrganEntry {
    std::vector<DamageTypes::TYPES> damage;
    std::vector<DiseaseTypes::TYPES> disease;
    OrganParams::CONDITIONS condition = OrganParams::CONDITIONS::NONE;
    // None when the organ is in none of the three places.
    std::optional<DataEnums::DESTINATIONS> destination;

    bool operator==(const OrganEntry&) const = default;
};

struct DayProgress {
    // What the player did about dirt.
    static constexpr int CLEANED = 1;
    static constexpr int PARTLY_CLEANED = 0;
    static constexpr int NOTHING_TO_CLEAN = -1;
    static constexpr int NOT_CLEANED = -2;

    int CURRENT_LEVEL = 0;

    std::shared_ptr<const CaseParams> IDENTITY_ANSWER;
    bool IDENTITY = false;

    std::shared_ptr<const Damaged> CAUSE_ANSWER;
    // 1 the cause, 0 an indirect cause, -1 neither.
    int CAUSE = 0;

    int CLEANING_ANSWER = 0;
    bool CLEANING = false;

    // CREMATION when the body carries no tag.
    DataEnums::DISPOSAL DISPOSAL_ANSWER = DataEnums::DISPOSAL::CREMATION;
    bool DISPOSAL = false;

    // Type, then the running index over all items (all organs) of the body.
    std::map<ItemParams::TYPES, std::map<int, DataEnums::DESTINATIONS>> ITEM_DESTINATION_ANSWER;
    std::map<ItemParams::TYPES, std::map<int, bool>> ITEM_DESTINATION;
    std::map<OrganParams::TYPES, std::map<int, OrganEntry>> ORGAN_COND_DESTINATION_ANSWER;
    std::map<OrganParams::TYPES, std::map<int, bool>> ORGAN_COND_DESTINATION;
};

}  // namespace xenopsy
