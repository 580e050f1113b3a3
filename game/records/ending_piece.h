#pragma once
// One authored ending piece: the scene that tells how a story line ended, and its text.

#include <string>

namespace xenopsy {

struct EndingPiece {
    // A picture path as content writes it ("images/endings/corp_keep.png").
    std::string image;
    // The translation key of the piece's text.
    std::string text;
};

}  // namespace xenopsy
