#pragma once
// The maker's pages behind the link buttons, as the build was configured
// (XENOPSY_DEVELOPER_URL, XENOPSY_COMMUNITY_URL, XENOPSY_STORE_URL); empty when not.

#include <string>

namespace xenopsy {

struct StoreLinks {
    std::string developer;
    std::string community;
    std::string store;

    static StoreLinks of_build();
};

}  // namespace xenopsy
