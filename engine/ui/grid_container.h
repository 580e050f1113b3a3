#pragma once
// Children in rows of `columns` cells. A column is as wide as its widest child and a
// row as tall as its tallest; columns (rows) holding a child that expands share
// the room left over equally.

#include <optional>

#include "engine/ui/container.h"

namespace engine {

class GridContainer : public Container {
public:
    explicit GridContainer(std::string name = "GridContainer", int columns = 1);

    void set_columns(int columns);
    int get_columns() const { return columns_; }
    void set_separation(int h, int v);

    Vec2 get_minimum_size() const override;

protected:
    void arrange() override;

private:
    struct Lines {
        std::vector<float> widths, heights;
        std::vector<bool> wide, tall;  // columns / rows that expand
    };
    Lines measure() const;
    Vec2 separation() const;

    int columns_;
    std::optional<Vec2> separation_;
};

}  // namespace engine
