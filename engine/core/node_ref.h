#pragma once
// A weak handle to a node: the only safe way to keep a node that may be freed.

#include <memory>

#include "engine/core/signal.h"

namespace engine {

template <typename T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(const T* node) : life_(node ? detail::life_of(node) : nullptr) {}

    // The node, or null once it has been freed.
    T* get() const { return life_ && life_->node ? static_cast<T*>(life_->node) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const NodeRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { life_.reset(); }

private:
    std::shared_ptr<NodeLife> life_;
};

}  // namespace engine
