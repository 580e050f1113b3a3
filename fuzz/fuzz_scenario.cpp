// The scenario parser on any bytes: a faulty file is refused with one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/testing/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto scenario =
        engine::parse_scenario(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
    // Exactly one of a scenario and a reason.
    if (scenario.has_value() == !error.empty()) std::abort();
    return 0;
}
