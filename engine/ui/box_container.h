#pragma once
// Children in a row (HBoxContainer) or a column (VBoxContainer), `separation` apart.
// Children that expand share the room left over by their stretch ratios, never
// below their minimum; without any, the row sits at the box's alignment.

#include <optional>

#include "engine/ui/container.h"

namespace engine {

class BoxContainer : public Container {
public:
    BoxContainer(std::string name, bool vertical) : Container(std::move(name)), vertical_(vertical) {}

    bool is_vertical() const { return vertical_; }
    void set_separation(int pixels);
    int get_separation() const;
    void set_alignment(BoxAlignment a);
    BoxAlignment get_alignment() const { return alignment_; }

    Vec2 get_minimum_size() const override;

protected:
    void arrange() override;

private:
    bool vertical_;
    std::optional<int> separation_;  // unset: the theme's
    BoxAlignment alignment_ = BoxAlignment::Begin;
};

class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = "VBoxContainer") : BoxContainer(std::move(name), true) {}
};

class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = "HBoxContainer") : BoxContainer(std::move(name), false) {}
};

}  // namespace engine
