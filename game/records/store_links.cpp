/*
 * Fills the link record from the three addresses compiled in.
 */
#include "game/records/store_links.h"

namespace xenopsy {

StoreLinks StoreLinks::of_build() { return {XENOPSY_DEVELOPER_URL, XENOPSY_COMMUNITY_URL, XENOPSY_STORE_URL}; }

}  // namespace xenopsy
