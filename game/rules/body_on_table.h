#pragma once
// A finished body as the rules see it: its case file and record, and what lies on the
// table when it leaves (items and organs in group order, wherever the player put
// them; dirt left; tags; the answers). The level manager reads it from the scene, so
// the rules and the grading run on plain data.

#include <optional>
#include <vector>

#include "game/records/alien_params.h"
#include "game/records/body_params.h"
#include "game/records/case_params.h"
#include "game/records/data_enums.h"
#include "game/records/day_progress.h"
#include "game/records/item_params.h"
#include "game/records/report_params.h"

namespace xenopsy {

struct TableItem {
    // Null for a record that is no catalogue item (a loose limb's).
    const ItemParams* record = nullptr;
    // None when it lies in none of the three places.
    std::optional<DataEnums::DESTINATIONS> place;

    ItemParams::TYPES type() const { return record ? record->type : ItemParams::TYPES::NONE; }
};

struct TableOrgan {
    OrganParams::TYPES type = OrganParams::TYPES::NONE;
    // Its harms, condition and place, as the result keeps them.
    OrganEntry entry;
};

struct BodyOnTable {
    // The body's correct case file; null when the day named none.
    const CaseParams* case_file = nullptr;
    const BodyParams* body = nullptr;
    // The colour of the body's species in the catalogue.
    AlienParams::COLOR color = AlienParams::COLOR::NONE;
    std::vector<TableItem> items;
    std::vector<TableOrgan> organs;

    // The answers, as the report holds them when the lever lets the body go.
    ReportParams answers;
    // The identity was given by the day, not chosen: it is right by definition.
    bool identity_preset = false;
    // The cleaning tool removed at least one mark from this body.
    bool is_cleaned = false;
    int dirt_left = 0;
    // The targets of the tags on the body, in group order.
    std::vector<DataEnums::DISPOSAL> tags;
};

}  // namespace xenopsy
