#pragma once
// Catalogue enumerations are stored by number and written by name in content, so each
// one is declared once with `XENOPSY_ENUM` inside its record; the lookups are the
// engine's named-enum ones.

#include "engine/content/named_enum.h"

#define XENOPSY_ENUM NAMED_ENUM

namespace xenopsy {

using engine::enum_count;
using engine::enum_from_name;
using engine::enum_from_number;
using engine::enum_members;
using engine::enum_name;

}  // namespace xenopsy
