#pragma once
// The game's fixed knowledge about alien anatomy and harms, as loaded from
// content/catalogue/: the tables of the `Data` singleton and its small display
// helpers that turn enumeration values into text or pictures.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/records/alien_params.h"
#include "game/records/case_params.h"
#include "game/records/damage_params.h"
#include "game/records/damaged.h"
#include "game/records/data_enums.h"
#include "game/records/day_params.h"
#include "game/records/disease_params.h"
#include "game/records/ending_piece.h"
#include "game/records/feature_params.h"
#include "game/records/item_params.h"
#include "game/records/limb_params.h"
#include "game/records/organ_params.h"
#include "game/records/rule_action_params.h"
#include "game/records/rule_condition_params.h"
#include "game/records/skin_params.h"
#include "game/records/translator.h"

namespace xenopsy {

class Catalogue : public DataEnums {
public:
    // Tables, keyed by enumeration (so in catalogue order)
    std::map<AlienParams::RACES, AlienParams> ALIENS;
    std::map<SkinParams::SKINS, SkinParams> SKINS;
    std::map<DamageParams::TYPES, DamageParams> DAMAGES;
    std::map<DiseaseParams::TYPES, DiseaseParams> DISEASES;
    std::map<OrganParams::TYPES, OrganParams> ORGANS;
    std::map<FeatureParams::TYPES, FeatureParams> FEATURES;
    std::map<AlienParams::COLOR, engine::Color> COLORS;
    // Limb slot to its picture (case cards, diagnostics, display).
    std::map<LimbParams::LIMBS, std::string> LIMBS;
    std::map<AlienParams::HEIGHT, std::string> LENGTH_ICONS;
    std::map<AlienParams::COLOR, std::string> COLOR_ICONS;
    std::map<CaseParams::OCCUPATIONS, std::string> OCCUPATION_ICONS;
    // Records content refers to by id: the limb records (loose limbs) and the items.
    // Bodies hold the very item records of this table.
    std::map<LimbParams::LIMBS, LimbParams> LIMB_RECORDS;
    std::map<std::string, std::shared_ptr<const ItemParams>> ITEMS;
    // The ending pieces of the four story lines, by finale.
    std::map<DataEnums::FINALES, EndingPiece> SPOUSE_ENDINGS;
    std::map<DataEnums::FINALES, EndingPiece> PLAYER_ENDINGS;
    std::map<DataEnums::FINALES, EndingPiece> CORP_ENDINGS;
    std::map<DataEnums::FINALES, EndingPiece> WORLD_ENDINGS;
    // The working days, indexed by CURRENT_DAY.
    std::vector<DayParams> DAYS;

    // The translation of keys in the current language; the key itself until set.
    Translator tr = untranslated;

    // Display helpers
    std::string get_limb(LimbParams::LIMBS limb) const;
    std::string get_time(Damaged::TIME time) const;
    std::string get_occupation(CaseParams::OCCUPATIONS occupation) const;
    std::string get_item(ItemParams::TYPES type) const;
    std::string get_cond(RuleConditionParams::CONDITIONS condition) const;
    std::string get_act(RuleActionParams::ACTIONS action) const;
    std::string get_contents(RuleActionParams::DESTINATION_TYPES destination) const;
    std::string get_disposition(RuleActionParams::DISPOSAL_TYPES disposal) const;
    std::string get_length_str(AlienParams::HEIGHT height) const;
    std::string get_organ(OrganParams::TYPES organ) const;
    // Icon paths; "" when the table has none.
    std::string get_length_ico(AlienParams::HEIGHT height) const;
    std::string get_color_ico(AlienParams::COLOR color) const;
    // The damage itself when it is in the table, else nothing.
    std::optional<DamageParams::TYPES> get_damage(DamageParams::TYPES id) const;
    // Colour code text; nothing for GRAY and YELLOW.
    std::optional<std::string> get_color(AlienParams::COLOR color) const;

    // The job tag put inside bodies: the one JOB_CHIP item; null when there is none.
    const ItemParams* job_tag() const;
};

}  // namespace xenopsy
