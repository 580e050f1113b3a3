#pragma once
// An organ in a limb's insides view, or lying loose in a tray: its catalogue record,
// its ordinal among the body's organs of its kind, and what the body found on it.

#include <vector>

#include "game/body/table_object.h"
#include "game/records/harm_types.h"
#include "game/records/organ_params.h"

namespace xenopsy {

class Organ : public TableObject {
public:
    explicit Organ(const OrganParams& resource);

    DataEnums::OBJECT_TYPES object_type() const override { return DataEnums::OBJECT_TYPES::ORGAN; }

    const OrganParams* resource;
    int number = 0;
    std::vector<DamageTypes::TYPES> damage;
    std::vector<DiseaseTypes::TYPES> disease;
    OrganParams::CONDITIONS condition = OrganParams::CONDITIONS::HEALTHY;

    void ready() override;

protected:
    bool hidden_from_extraction() const override;
};

}  // namespace xenopsy
