/*
 * Implements the ownership tree of nodes and the hooks that run as subtrees join and leave a
 * SceneTree. Adding links the child first, then sends enter calls down and ready calls up; removal
 * runs the exit calls before unlinking. Hooks may change the tree while it is being walked, so the
 * walks go by index and recheck what they hold. Each node shares a small life record with its
 * references and deferred calls, which lets them find out that the node is gone without touching
 * it.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/core/scene_tree.h"

namespace engine {

namespace {
std::atomic<uint64_t> next_node_id{1};
}

namespace detail {
void defer_call(Node* owner, std::function<void()> fn) {
    // The first route goes through Node::call_deferred, so the call lapses if the owner is gone by
    // then; the second hands fn to the tree without tying it to the owner.
    if (owner && owner->get_tree()) {
        owner->call_deferred(std::move(fn));
    } else if (SceneTree* tree = newest_tree()) {
        tree->call_deferred(std::move(fn));
    } else {
        // There is no frame whose end it could wait for.
        std::fprintf(stderr, "DEFERRED SIGNAL CALL WITHOUT A SCENE TREE DROPPED\n");
    }
}
std::shared_ptr<NodeLife> life_of(const Node* node) { return node->life(); }
}  // namespace detail

Node::Node(std::string name) : name_(std::move(name)), id_(next_node_id++), life_(std::make_shared<NodeLife>()) {
    life_->node = this;
}

// Each call uses up a bit for good, so a class must ask once and keep the answer. Bits 0 to 31 are
// handed out; the next call aborts, as shifting a 32-bit value by 32 is undefined.
uint32_t Node::new_kind_bit() {
    static std::atomic<int> next{0};
    const int bit = next++;
    if (bit >= 32) {
        std::fprintf(stderr, "NODE KINDS EXHAUSTED: A CLASS NEEDS A 33RD KIND BIT\n");
        std::abort();
    }
    return 1u << bit;
}

Node::~Node() {
    // A fallback for nodes deleted without queue_free: the subtree's frames go while it is still whole.
    kill_tasks_recursive();
    // From here references to this node read null, even while its children are still being
    // destroyed.
    life_->node = nullptr;
    // Its own classes are gone by now: children tearing down must see a plain node, as dynamic_cast would.
    kinds_ = 0;
    // Children go first, deepest first, while this node still exists.
    while (!children_.empty()) children_.pop_back();
}

void Node::set_name(std::string name) {
    name_ = std::move(name);
    if (tree_) tree_->structure_changed();
}

bool Node::accepts(const Node* child) const {
    if (!child) return false;
    if (child->parent_) {
        std::fprintf(stderr, "CANNOT ADD NODE '%s': IT ALREADY HAS A PARENT\n", child->name_.c_str());
        return false;
    }
    // is_ancestor_of does not count the node itself, hence the second test. Either case would make
    // a cycle of owners.
    if (child->is_ancestor_of(this) || child == this) {
        std::fprintf(stderr, "CANNOT ADD NODE '%s' UNDER ITS OWN DESCENDANT\n", child->name_.c_str());
        return false;
    }
    return true;
}

// Only for a child that `accepts` took.
void Node::attach(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (tree_) {
        tree_->structure_changed();
        // The whole subtree enters before any of it becomes ready, so a ready hook finds every
        // node below it already in the tree.
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // The child is still linked here, so its exit hooks can reach its parent and the tree.
    if (tree_) child->propagate_exit();
    // Look again: exit hooks may have moved siblings.
    it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    if (tree_) tree_->structure_changed();
    return owned;
}

void Node::reparent(Node* new_parent) {
    if (!parent_ || !new_parent || new_parent == parent_) return;
    if (is_ancestor_of(new_parent) || new_parent == this) {
        std::fprintf(stderr, "CANNOT REPARENT NODE '%s' UNDER ITS OWN DESCENDANT\n", name_.c_str());
        return;
    }
    // The local pointer owns the node between the two parents. Inside a tree the exit and enter
    // hooks run again, but ready does not, because ready_done_ stays set.
    std::unique_ptr<Node> self = parent_->remove_child(this);
    new_parent->attach(std::move(self));
}

void Node::move_child(Node* child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Too large
    // an index means the end.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    if (tree_) tree_->structure_changed();
}

size_t Node::get_index() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

bool Node::is_ancestor_of(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Takes one step per segment and gives null once a name is missing or ".." climbs past the root.
// Empty segments and "." are skipped, an empty path is this node, and among children of equal name
// the first wins.
Node* Node::get_node(std::string_view path) const {
    const Node* current = this;
    if (!path.empty() && path.front() == '/') {
        while (current->parent_) current = current->parent_;
        path.remove_prefix(1);
        // An absolute path names the root first.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != current->name_) return nullptr;
        // "/root/A" goes on with "A"; "/root" leaves nothing, so the root itself is returned.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        current = next;
    }
    return const_cast<Node*>(current);
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A child's whole subtree is searched before the next sibling, so a deep match can win
        // over a later direct child.
        if (recursive)
            if (Node* found = c->find_child(name, true)) return found;
    }
    return nullptr;
}

std::string Node::get_path() const {
    if (!parent_) return "/" + name_;
    return parent_->get_path() + "/" + name_;
}

void Node::canvas_changed() {
    if (tree_) tree_->canvas_changed();
}

void Node::queue_free() {
    if (queued_for_deletion_) return;
    // Set before anything else, so a repeated call returns early and the tree gets the node from
    // here only once.
    queued_for_deletion_ = true;
    canvas_changed();
    if (tree_)
        tree_->queue_delete(this);
    else
        std::fprintf(stderr, "QUEUE_FREE ON '%s' OUTSIDE A TREE: ITS OWNER MUST DELETE IT\n", name_.c_str());
}

void Node::add_to_group(const std::string& group) {
    if (is_in_group(group)) return;
    groups_.push_back(group);
    if (tree_) tree_->structure_changed();
}

void Node::remove_from_group(const std::string& group) {
    std::erase(groups_, group);
    if (tree_) tree_->structure_changed();
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::call_deferred(std::function<void()> fn) {
    if (!tree_) {
        std::fprintf(stderr, "CALL_DEFERRED ON '%s' OUTSIDE A TREE IGNORED\n", name_.c_str());
        return;
    }
    // The closure holds the life record and not the node, so the check still works after the node
    // has been deleted.
    tree_->call_deferred([life = life_, fn = std::move(fn)]() {
        // A node on its way out runs nothing more.
        if (life->node && !life->node->is_queued_for_deletion()) fn();
    });
}

// Parents enter before their children; every node is announced to the tree.
void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    // enter_tree may delete this node. The local copy keeps the record readable, and if it reads
    // null no member may be touched again.
    auto life = life_;
    enter_tree();
    if (!life->node) return;
    tree_entered.emit();
    tree->node_added.emit(this);
    // A child added by a hook was already entered through attach, and the tree test keeps it from
    // entering twice.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->tree_ != tree) children_[i]->propagate_enter(tree);
}

// Children are ready before their parent, once per node.
void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    if (ready_done_ || !tree_) return;
    // Set before the hook, so a walk started from inside ready() cannot run it again.
    ready_done_ = true;
    ready();
    ready_signal.emit();
}

// Children leave before their parent.
void Node::propagate_exit() {
    // Goes backwards and checks the index again, because an exit hook may have removed siblings.
    for (size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->propagate_exit();
    tree_exiting.emit();
    exit_tree();
    if (tree_) tree_->node_exiting(this);
    // Cleared last, so the signal, the hook and the tree's own handler still see the node inside
    // its tree.
    tree_ = nullptr;
}

void Node::poll_tasks() {
    if (tasks_ && !queued_for_deletion_) tasks_->poll();
}

// The destructor runs this over the whole subtree and each child's destructor runs it again, so
// kill_all must bear repeated calls.
void Node::kill_tasks_recursive() {
    if (tasks_) tasks_->kill_all();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->kill_tasks_recursive();
}

// Turns references and pending deferred calls of the whole subtree dead at once, without deleting
// a node.
void Node::mark_dead_recursive() {
    life_->node = nullptr;
    for (auto& c : children_) c->mark_dead_recursive();
}

}  // namespace engine
