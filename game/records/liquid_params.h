#pragma once
// The body substances. Only the enumeration exists: a body's substance changes are
// findings of its own, and the names are shown to the player as written.

#include "game/records/catalogue_enum.h"

namespace xenopsy {

struct LiquidParams {
    XENOPSY_ENUM(TYPES, None, Oxenium, Aquaphase, Hemoglaze, Carbex, Neurogel, Plasmite, Ionyl, Vitrin, Protean,
                 Bioxene, Toxanol, Pyroxene, Venaflux, Acidryl, Overdrene, Calforol, Caffrix, Hydrex, Nutrazene,
                 Oxafizz)
};

}  // namespace xenopsy
