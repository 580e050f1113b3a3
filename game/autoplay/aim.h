#pragma once
// Where the bot puts the pointer to reach one thing as a player would: a point of it
// that no control above it covers and that no neighbour of the same kind shares, so
// the click goes to that thing alone. Found from the thing's own shapes, never from
// positions written down.

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Area2D;
class Control;
class InputRouter;
}  // namespace engine

namespace xenopsy {

class Aim {
public:
    explicit Aim(engine::InputRouter& router) : router_(router) {}

    // The point of `area` nearest the centre of its first shape that none of `others`
    // holds and no stopping control covers; none when every point is taken.
    std::optional<engine::Vec2> at_area(const engine::Area2D& area,
                                        const std::vector<const engine::Area2D*>& others = {}) const;
    // A point of a shown control where the pointer reaches it (or one of its children) first.
    std::optional<engine::Vec2> at_control(const engine::Control& control) const;

private:
    bool reaches_area(engine::Vec2 point) const;
    bool reaches_control(engine::Vec2 point, const engine::Control& control) const;

    engine::InputRouter& router_;
};

}  // namespace xenopsy
