#pragma once
// Enumerations of a missing person's case file that the catalogue's display helpers read.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct CaseParams {
    XENOPSY_ENUM(OCCUPATIONS, NONE, UNEMPLOYED, RELIGIOUS, OFFICIAL, MILITARY, HEALTHCARE, POLICE, CIVILIAN, SEL_CORP)
};

}  // namespace xenopsy
