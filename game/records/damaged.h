#pragma once
// The harms found on a body: on a limb, in an organ, or a change of a body substance.
// Findings are compared by identity (the chosen cause is one of the body's own
// records), so bodies hold them through shared pointers and never copy them.

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/records/catalogue_enum.h"
#include "game/records/harm_types.h"
#include "game/records/limb_params.h"
#include "game/records/liquid_params.h"
#include "game/records/organ_params.h"
#include "game/records/sub_change_params.h"
#include "game/records/translator.h"

namespace xenopsy {

class Catalogue;

struct Damaged {
    // Time since the harm happened; larger means longer ago. The numbers are fixed.
    XENOPSY_ENUM(TIME, LESS_DAY, ONE_DAY, TWO_DAYS, THREE_DAYS, MORE_THREE_DAYS)
    // Why a harm is not the cause of death, told after grading.
    XENOPSY_ENUM(REASONS, NONE, NON_VITAL_NON_LETHAL, RESISTANCE, TIME_YOUNGER, NON_VITAL_NOT_REQUIRED, DUPLICATE,
                 CONDITION, MISSED)

    // For the cause of death, the time since death.
    TIME how_long = TIME::LESS_DAY;
    bool is_cause = false;
    REASONS why_not = REASONS::NONE;

    virtual ~Damaged() = default;

    // The finding's name in scan results, on the report and in the day results.
    virtual std::string str_name(const Catalogue& data) const = 0;
    // "NONE" as it is, the other reasons translated.
    std::string str_reason(const Translator& tr) const;
};

// Between the place and the harm in a finding's name.
inline constexpr const char* FINDING_SEPARATOR = " \u2014 ";

struct DamagedLimbs : Damaged {
    LimbParams::LIMBS limb = LimbParams::LIMBS::NONE;
    DamageTypes::TYPES damage = DamageTypes::TYPES::NONE;
    // Choosing it as the cause earns the indirect-cause reward.
    bool indirect_cause = false;

    // "ARM(1) — BURNED", translated.
    std::string str_name(const Catalogue& data) const override;
    // A harm a generated body may die of: all but NONE, CORRODED and DISINTEGRATED, and
    // but the harms the body's skin resists, which never kill. NONE when none is left.
    static DamageTypes::TYPES set_random_damage(engine::Random& random,
                                                const std::vector<DamageTypes::TYPES>& resisted = {});
    // The harms set_random_damage draws from.
    static std::vector<DamageTypes::TYPES> drawable_damages(const std::vector<DamageTypes::TYPES>& resisted);
};

struct DamagedOrgans : Damaged {
    OrganParams::TYPES organ = OrganParams::TYPES::NONE;
    // Which organ of that type, counted from 1 through the species' organ sets.
    int number = 1;
    DiseaseTypes::TYPES disease = DiseaseTypes::TYPES::NONE;
    DamageTypes::TYPES damage = DamageTypes::TYPES::NONE;
    bool indirect_cause = false;

    // "KARDON(1) — CARDRYZE": the disease when there is one, else the harm; "ERROR!" with neither.
    std::string str_name(const Catalogue& data) const override;
};

struct DamagedLiquids : Damaged {
    LiquidParams::TYPES liquid = LiquidParams::TYPES::None;
    SubChangeParams::TYPES damage = SubChangeParams::TYPES::NONE;

    // The substance's member name as written.
    std::string str_name(const Catalogue& data) const override;
};

}  // namespace xenopsy
