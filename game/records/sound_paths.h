#pragma once
// The sounds that code names, as opposed to those content names (see CodeConstant).

#include "game/records/code_constant.h"

namespace xenopsy {

struct SoundKind {};
using SoundPath = CodeConstant<SoundKind>;

inline const std::vector<const SoundPath*>& code_sound_paths() { return SoundPath::all(); }

}  // namespace xenopsy
