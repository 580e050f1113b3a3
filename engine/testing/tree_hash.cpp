/*
 * Folds the tree into one 64-bit number. hash_tree_state feeds in the clock, then add_node walks
 * depth first from the root and mixes each node's fields into the same running Fnv value. Every
 * byte is mixed with the result of those before it, so adding, dropping or reordering a field
 * changes the fingerprints.
 */
#include "engine/testing/tree_hash.h"

#include <string_view>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/canvas_item.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

namespace engine {

namespace {

// FNV-1a, 64 bits: stable across runs and builds, which std::hash is not bound to be.
struct Fnv {
    uint64_t value = 14695981039346656037ull;
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of the object, so it suits plain numbers and bools: a struct with
    // padding would bring in indeterminate bytes.
    template <typename T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    // The length goes in first, so "ab" then "c" differs from "a" then "bc".
    void add(std::string_view s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
};

// Depth tells a child from a sibling: without it A(B(C)) and A(B, C) visit the same names in the
// same order.
void add_node(Fnv& h, Node* node, int depth) {
    h.add(depth);
    h.add(std::string_view(node->get_name()));
    if (auto* item = node_cast<CanvasItem>(node)) {
        const Transform2D t = item->get_global_transform();
        h.add(t.x.x), h.add(t.x.y), h.add(t.y.x), h.add(t.y.y), h.add(t.origin.x), h.add(t.origin.y);
        const Color c = item->get_modulate_in_tree();
        h.add(c.r), h.add(c.g), h.add(c.b), h.add(c.a);
        h.add(item->is_visible()), h.add(item->get_effective_z());
    }
    if (auto* control = node_cast<Control>(node)) {
        h.add(control->get_size().x), h.add(control->get_size().y);
        if (auto* label = dynamic_cast<Label*>(node)) h.add(std::string_view(label->get_text()));
        if (auto* rich = dynamic_cast<RichTextLabel*>(node)) h.add(std::string_view(rich->get_text()));
        if (auto* button = dynamic_cast<Button*>(node)) h.add(std::string_view(button->get_text()));
    }
    for (size_t i = 0; i < node->get_child_count(); ++i) add_node(h, node->get_child(i), depth + 1);
}

}  // namespace

uint64_t hash_tree_state(SceneTree& tree) {
    Fnv h;
    h.add(tree.time_ns());
    add_node(h, tree.root(), 0);
    return h.value;
}

}  // namespace engine
