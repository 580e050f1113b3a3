#pragma once
// Choosing a finding as the cause of death, wherever the player presses it (a unit
// on the display, a row of the diagnostic list): the cause blank of the report and
// the answers take it, every control offering it shows pressed and no other, and the
// time detector turns to its time.

#include <memory>

namespace engine {
class Node;
}

namespace xenopsy {

struct BodyParams;
struct Damaged;

// `from` is any node of the level screen's tree.
void choose_cause(engine::Node& from, const Damaged& finding);

// The body record's own shared handle of `finding`; null when the body does not hold it.
std::shared_ptr<const Damaged> finding_record(const BodyParams& body, const Damaged& finding);

}  // namespace xenopsy
