#pragma once
// The pictures that code names, as opposed to those content names (see CodeConstant).

#include "game/records/code_constant.h"

namespace xenopsy {

struct PictureKind {};
using PicturePath = CodeConstant<PictureKind>;

inline const std::vector<const PicturePath*>& code_picture_paths() { return PicturePath::all(); }

}  // namespace xenopsy
