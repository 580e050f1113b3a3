#pragma once
// The translation keys that code shows (see CodeConstant); the content check asks
// every locale for each of them.

#include "game/records/code_constant.h"

namespace xenopsy {

struct TextKeyKind {};
using TextKey = CodeConstant<TextKeyKind>;

inline const std::vector<const TextKey*>& code_text_keys() { return TextKey::all(); }

// The keys of the catalogue's and the records' display texts.
namespace keys {
inline const TextKey TORSO{"TORSO"};
inline const TextKey HEAD{"HEAD"};
inline const TextKey ARM{"ARM"};
inline const TextKey LEG{"LEG"};
inline const TextKey TAIL{"TAIL"};
inline const TextKey APPENDAGE{"APPENDAGE"};
inline const TextKey D_AGO{"D_AGO"};
inline const TextKey YES{"YES"};
inline const TextKey NO{"NO"};
inline const TextKey DAMAGE_CONDITION_ANY{"DAMAGE_CONDITION_ANY"};
inline const TextKey DAMAGE_CONDITION_VITAL{"DAMAGE_CONDITION_VITAL"};
inline const TextKey NO_CONDITION{"NO_CONDITION"};
inline const TextKey BODY_WAS{"BODY_WAS"};
inline const TextKey NOT_RESISTANT{"NOT_RESISTANT"};
inline const TextKey DISPOSITION{"DISPOSITION"};
inline const TextKey CONTENTS{"CONTENTS"};
inline const TextKey CLEANING{"CLEANING"};
inline const TextKey INSTITUTE{"INSTITUTE"};
inline const TextKey INCINERATION{"INCINERATION"};
// Why a finding is not the cause of death.
inline const TextKey NON_VITAL_NON_LETHAL{"NON_VITAL_NON_LETHAL"};
inline const TextKey RESISTANCE_REASON{"RESISTANCE_REASON"};
inline const TextKey TIME_YOUNGER{"TIME_YOUNGER"};
inline const TextKey NON_VITAL_NOT_REQUIRED{"NON_VITAL_NOT_REQUIRED"};
inline const TextKey DUPLICATE_REASON{"DUPLICATE_REASON"};
inline const TextKey CONDITION_REASON{"CONDITION_REASON"};
inline const TextKey MISSED_REASON{"MISSED_REASON"};
}  // namespace keys

}  // namespace xenopsy
