#pragma once
// Pictures a subtree will show later (a view that slides in), rasterised ahead on the
// tree's workers at the size they will be drawn, so the frame that first shows them
// only uploads. What was made for a picture that was never drawn is let go when the
// holder goes (a body's views that were never opened leave nothing behind).

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Node;
class Texture;

class PreparedPictures {
public:
    PreparedPictures() = default;
    ~PreparedPictures();
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;

    // Every sprite's picture under `subtree`, shown or hidden, at its drawn scale; the
    // subtree must be in a tree. None when the tree's renderer is unseen.
    void prepare(Node& subtree);
    size_t count() const { return prepared_.size(); }

private:
    std::vector<std::pair<std::weak_ptr<Texture>, int>> prepared_;  // and the raster bucket
};

}  // namespace engine
