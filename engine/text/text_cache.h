#pragma once
// Rendered text kept by what it shows, so that a still screen costs no rendering:
// a label asks for its line every frame and gets the same picture until its text,
// size, style or colour changes. The least recently used entries go first when the
// cache is full. Generic in what it keeps.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

struct FontStyle {
    bool bold = false;
    bool underline = false;
    bool operator==(const FontStyle&) const = default;
};

struct TextKey {
    std::string text;
    int size = 0;
    FontStyle style;
    uint32_t rgba = 0xFFFFFFFF;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        size_t h = std::hash<std::string>{}(k.text);
        uint64_t rest = (uint64_t(k.rgba) << 32) ^ (uint64_t(uint32_t(k.size)) << 2) ^ (k.style.bold ? 1 : 0) ^
                        (k.style.underline ? 2 : 0);
        return h ^ (std::hash<uint64_t>{}(rest) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};

template <typename Value>
class TextCache {
public:
    explicit TextCache(size_t capacity = 512) : capacity_(capacity ? capacity : 1) {}

    // --- lookup: the kept value for `key`, made with `make()` on a miss
    template <typename Make>
    const Value& get(const TextKey& key, Make&& make) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_.splice(entries_.begin(), entries_, it->second);
            return it->second->second;
        }
        ++made_;
        entries_.emplace_front(key, make());
        index_.emplace(key, entries_.begin());
        if (entries_.size() > capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        return entries_.front().second;
    }

    // --- housekeeping
    void clear() {
        index_.clear();
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }
    // Values made so far: what a benchmark or test reads to see re-rendering.
    uint64_t made() const { return made_; }

private:
    size_t capacity_;
    uint64_t made_ = 0;
    std::list<std::pair<TextKey, Value>> entries_;
    std::unordered_map<TextKey, typename std::list<std::pair<TextKey, Value>>::iterator, TextKeyHash> index_;
};

}  // namespace engine
