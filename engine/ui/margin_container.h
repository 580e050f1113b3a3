#pragma once
// Fits each child in its rectangle less the margins.

#include "engine/ui/container.h"
#include "engine/ui/style_box.h"

namespace engine {

class MarginContainer : public Container {
public:
    explicit MarginContainer(std::string name = "MarginContainer", Sides margins = {})
        : Container(std::move(name)), margins_(margins) {}

    void set_margins(Sides margins);
    const Sides& get_margins() const { return margins_; }

    Vec2 get_minimum_size() const override;

protected:
    void arrange() override;

private:
    Sides margins_;
};

}  // namespace engine
