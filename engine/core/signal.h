#pragma once
// Typed signals. Listeners run in the order they connected. A connection made with
// an owner node drops when that node dies; one-shot connections drop after their
// first call; deferred connections run at the end of the frame with copied
// arguments: on the owner's tree, or without one (or outside a tree) on the newest
// tree of this thread. A deferred call still pending is cancelled by a disconnect or
// the owner's death, and a deferred one-shot is called once however often the signal
// fires before the frame ends. Connecting, disconnecting and freeing during an emit
// are all safe.

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

class Node;

// Shared by a node and every weak handle to it; `node` reads null once it is gone.
struct NodeLife {
    Node* node = nullptr;
};

namespace detail {
// Queues `fn` for the end of the frame on the owner's tree, else on the newest tree
// alive on this thread (defined with Node).
void defer_call(Node* owner, std::function<void()> fn);
std::shared_ptr<NodeLife> life_of(const Node* node);

struct SlotBase {
    bool connected = true;
    bool one_shot = false;
    // A deferred one-shot that fired and waits for its call.
    bool spent = false;
    // The signal is destroyed: nothing more comes, but calls it already deferred still run.
    bool signal_gone = false;
    bool deferred = false;
    bool has_owner = false;
    std::shared_ptr<NodeLife> owner;

    bool owner_alive() const { return !has_owner || (owner && owner->node); }
};
}  // namespace detail

enum class ConnectFlags : unsigned { None = 0, OneShot = 1, Deferred = 2 };
constexpr ConnectFlags operator|(ConnectFlags a, ConnectFlags b) {
    return static_cast<ConnectFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has_flag(ConnectFlags set, ConnectFlags f) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}

// A handle to one connection; copying it is cheap and it never dangles.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}

    void disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
    }
    bool connected() const {
        auto s = slot_.lock();
        return s && s->connected && !s->signal_gone && s->owner_alive();
    }

private:
    std::weak_ptr<detail::SlotBase> slot_;
};

// Disconnects when it goes out of scope (for awaiters and temporary listeners).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::move(o.connection_)) {
        o.connection_ = Connection{};
    }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            connection_.disconnect();
            connection_ = std::move(o.connection_);
            o.connection_ = Connection{};
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.disconnect(); }

    const Connection& get() const { return connection_; }

private:
    Connection connection_;
};

template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (auto& s : slots_) s->signal_gone = true;
        *alive_ = false;
    }

    Connection connect(Fn fn, ConnectFlags flags = ConnectFlags::None) { return add(nullptr, std::move(fn), flags); }
    // Bound to `owner`: dropped as soon as the owner is freed.
    Connection connect(const Node* owner, Fn fn, ConnectFlags flags = ConnectFlags::None) {
        return add(owner, std::move(fn), flags);
    }

    void emit(const Args&... args) {
        auto alive = alive_;
        ++emitting_;
        // A snapshot: listeners connected during this emit wait for the next one.
        std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (auto& slot : snapshot) {
            if (!slot->connected || slot->spent) continue;
            if (!slot->owner_alive()) {
                slot->connected = false;
                continue;
            }
            if (slot->deferred) {
                slot->spent = slot->one_shot;
                Node* owner = slot->has_owner ? slot->owner->node : nullptr;
                // mutable: a deferred listener of a reference argument gets its own copy to change.
                detail::defer_call(owner, [slot, tuple = std::tuple<std::decay_t<Args>...>(args...)]() mutable {
                    if (!slot->connected || !slot->owner_alive()) return;
                    if (slot->one_shot) slot->connected = false;
                    std::apply(slot->fn, tuple);
                });
            } else {
                if (slot->one_shot) slot->connected = false;
                slot->fn(args...);
            }
            if (!*alive) return;  // a listener destroyed the signal's object
        }
        if (--emitting_ == 0) prune();
    }

    void disconnect_all() {
        for (auto& s : slots_) s->connected = false;
        if (emitting_ == 0) prune();
    }
    // Live connections, owners checked.
    size_t connection_count() const {
        size_t n = 0;
        for (auto& s : slots_) n += (s->connected && s->owner_alive()) ? 1 : 0;
        return n;
    }
    bool has_connections() const { return connection_count() > 0; }

private:
    struct Slot : detail::SlotBase {
        Fn fn;
    };

    Connection add(const Node* owner, Fn fn, ConnectFlags flags) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slot->one_shot = has_flag(flags, ConnectFlags::OneShot);
        slot->deferred = has_flag(flags, ConnectFlags::Deferred);
        if (owner) {
            slot->has_owner = true;
            slot->owner = detail::life_of(owner);
        }
        if (emitting_ == 0) prune();
        slots_.push_back(slot);
        return Connection{std::weak_ptr<detail::SlotBase>(slot)};
    }
    void prune() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->connected || !s->owner_alive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int emitting_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
