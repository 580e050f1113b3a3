#pragma once
// What one scan found, as the display shows it: the body's harm records, the record
// of a scanned item, or a text where the object was of no kind the detector knows.

#include <string>
#include <variant>
#include <vector>

namespace xenopsy {

struct Damaged;
struct ItemParams;

using ScanEntry = std::variant<const Damaged*, const ItemParams*, std::string>;
using ScanFindings = std::vector<ScanEntry>;

}  // namespace xenopsy
