#pragma once
// A kind of damage: how it shows, when it kills, which organs it reaches and what it
// does to them. The database's harm page is made of its display texts.

#include <string>

#include "game/records/harm_types.h"
#include "game/records/translator.h"

namespace xenopsy {

struct DamageParams : DamageTypes {
    TYPES type = TYPES::NONE;
    std::string shader;
    bool visibility = false;
    bool spread = false;
    NUM_ORGANS organs_affected = NUM_ORGANS::NONE;
    TYPES organ_damaged = TYPES::NONE;
    DiseaseTypes::TYPES organ_diseased = DiseaseTypes::TYPES::NONE;

    // Display texts of the harm page
    std::string str_name(const Translator& tr) const;
    std::string str_visible(const Translator& tr) const;
    std::string str_condition(const Translator& tr) const;
    std::string str_target() const;
    // What it does to the organs it reaches: disease, damage, or "damage + disease".
    std::string str_affect() const;
};

// The display name of a damage kind: the translation of its member name.
std::string damage_display_name(DamageTypes::TYPES type, const Translator& tr);
// The translation of "YES" or "NO"; harms and diseases show visibility alike.
std::string yes_no(bool value, const Translator& tr);

}  // namespace xenopsy
