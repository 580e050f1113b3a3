#pragma once
// Keeps each child at its minimum size in the middle of its rectangle.

#include "engine/ui/container.h"

namespace engine {

class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = "CenterContainer") : Container(std::move(name)) {}

    Vec2 get_minimum_size() const override;

protected:
    void arrange() override;
};

}  // namespace engine
