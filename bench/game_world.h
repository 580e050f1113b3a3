#pragma once
// The shared shipped world on working day `day`, its content changed first by
// `adjust` when given; pictures and sounds are kept in `disk`.

#include <functional>
#include <memory>

#include "engine/content/fault_log.h"
#include "tests/support/shipped_world.h"

namespace bench {

inline std::unique_ptr<engine::Harness> game_world(
    int day, const std::function<void(xenopsy::GameContent&)>& adjust = {},
    std::shared_ptr<const engine::DiskCache> disk = shipped_world::cache()) {
    engine::FaultLog log;
    xenopsy::GameContent content = shipped_world::content(log);
    if (adjust) adjust(content);
    return shipped_world::start(std::move(content), day, 1, std::move(disk));
}

}  // namespace bench
