// The PO parser on any bytes: every fault is a line in the log, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/po_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FaultLog log(engine::FaultLog::Echo::quiet);
    engine::parse_po(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.po", log);
    return 0;
}
