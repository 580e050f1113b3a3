#pragma once
// The one reader of content fields. A ContentReader stands on one value of a parsed
// document (parse_content) and knows where it is ("aliens[NARL].organs[0]"); every
// read checks the kind and the range, a fault goes to the FaultLog naming the file and
// the field, and the value read into is left as it was. When a reader that looked up
// fields of an object goes, every field nobody asked for is reported as unknown.
//
//   FaultLog log;
//   ContentReader top(read_content(path, "days/day_03.json", log), "days/day_03.json", log);
//   top.read("day", day.index, between(0, 24));            // required whole number in range
//   top.read_optional("title", day.title);                 // no fault when missing
//   top.read("race", day.race);                            // a NAMED_ENUM member by name
//   top.read("spot", day.spot);                            // a point [x, y]
//   top.each("bodies", [&](ContentReader& body) { ... }, "id");  // "bodies[<id>]" in faults
//   if (auto rule = top.field("rule")) rule->read("kind", day.rule_kind);
//
// Reads of a value itself (an array element, say) are `get(out, ...)`; records whose
// fields the save file also writes list them once in a FieldTable (field_table.h).

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/content_json.h"
#include "engine/content/named_enum.h"
#include "engine/core/math.h"

namespace engine {

// The inclusive range a number must lie in.
template <typename T>
struct Limits {
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();

    constexpr Limits() = default;
    constexpr Limits(T min_, T max_) : min(min_), max(max_) {}
    template <typename U>
    constexpr Limits(Limits<U> other) : min(T(other.min)), max(T(other.max)) {}
};

template <typename T>
constexpr Limits<T> between(T min, T max) {
    return {min, max};
}

// How named enumerations are written: content by name, the save file by number.
enum class EnumForm { names, numbers };

class ContentReader {
public:
    // The value at `path` ("" for the top) of `file`.
    ContentReader(const ContentJson& value, std::string file, std::string path, FaultLog& log,
                  EnumForm enums = EnumForm::names);
    // The top of a document; a null one (its fault already logged) reads nothing.
    ContentReader(const ContentDocument& document, std::string file, FaultLog& log, EnumForm enums = EnumForm::names);
    ~ContentReader();
    ContentReader(ContentReader&& other) noexcept;
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;
    ContentReader& operator=(ContentReader&&) = delete;

    // --- where and what
    bool valid() const { return value_ != nullptr; }
    bool is_object() const;
    bool is_array() const;
    bool is_string() const;
    bool is_number() const;
    bool is_boolean() const;
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    FaultLog& log() const { return log_; }
    std::string field_path(std::string_view key) const;
    std::string element_path(std::size_t index) const;
    void fault(std::string problem) const;
    void fault(std::string_view key, std::string problem) const;

    // Far above any name or line the game shows; a longer text is a fault, as it would
    // cost every label that lays it out.
    static constexpr std::size_t MAX_CONTENT_TEXT = 4000;

    // --- this value as a T: false after a fault, `out` untouched
    bool get(std::string& out) const;
    bool get(bool& out) const;
    bool get(int& out, Limits<int> limits = {}) const;
    bool get(int64_t& out, Limits<int64_t> limits = {}) const;
    bool get(uint32_t& out, Limits<uint32_t> limits = {}) const;
    bool get(double& out, Limits<double> limits = {}) const;
    bool get(float& out, Limits<float> limits = {}) const;
    // [x, y], each coordinate within `limits`.
    bool get(Vec2& out, Limits<float> limits = {}) const;
    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
    bool get(Color& out) const;
    // A member of a NAMED_ENUM, by name (or by number for EnumForm::numbers).
    template <NamedEnum E>
    bool get(E& out) const {
        std::size_t index = 0;
        if (!get_member(enum_names<E>(), index)) return false;
        out = static_cast<E>(index);
        return true;
    }
    // A member of any enumeration, by a table of (name, member).
    template <typename E>
    requires std::is_enum_v<E>
    bool get(E& out, std::span<const std::pair<const char*, E>> table) const {
        std::vector<std::string_view> names;
        for (const auto& entry : table) names.push_back(entry.first);
        std::size_t index = 0;
        if (!get_name(names, index)) return false;
        out = table[index].second;
        return true;
    }
    // A list: every element read as a T with the same options; faulty elements are left out.
    template <typename T, typename... Options>
    bool get(std::vector<T>& out, Options... options) const {
        if (!expect_array()) return false;
        out.clear();
        for (std::size_t i = 0; i < size(); ++i) {
            T item{};
            if (element(i).get(item, options...)) out.push_back(std::move(item));
        }
        return true;
    }

    // --- elements of this array
    std::size_t size() const;
    ContentReader element(std::size_t index) const;
    // The same, named `path` in faults ("step 3", say).
    ContentReader element(std::size_t index, std::string path) const;

    // --- fields of this object
    // The field's reader; a missing field is a fault when required. Null when missing.
    std::optional<ContentReader> field(std::string_view key, bool required = true);
    bool has(std::string_view key) const;

    template <typename T, typename... Options>
    bool read(std::string_view key, T& out, Options... options) {
        auto value = field(key);
        return value && value->get(out, options...);
    }
    // The same, with no fault when the field is missing.
    template <typename T, typename... Options>
    bool read_optional(std::string_view key, T& out, Options... options) {
        auto value = field(key, false);
        return value && value->get(out, options...);
    }

    // Each element of the list under `key`: an element that is an object and holds a text
    // `id_field` is named by it in faults ("aliens[NARL]"), any other by its position.
    bool each(std::string_view key, const std::function<void(ContentReader&)>& read_element,
              std::string_view id_field = {}, bool required = true);
    // Each field of this object in the file's order, as a map of name to value.
    bool each_field(const std::function<void(const std::string& key, ContentReader& value)>& read_field);
    // A copy of this value kept whole for a reader later on; its fields count as read.
    ContentDocument keep();

private:
    bool expect_array() const;
    bool get_name(const std::vector<std::string_view>& names, std::size_t& index) const;
    bool get_member(const std::vector<std::string_view>& names, std::size_t& index) const;
    template <typename T>
    bool get_whole(T& out, Limits<T> limits) const;
    template <typename T>
    bool get_real(T& out, Limits<T> limits) const;

    ContentDocument document_;  // keeps a top-level document alive
    const ContentJson* value_;
    std::string file_;
    std::string path_;
    FaultLog& log_;
    EnumForm enums_;
    bool fields_asked_ = false;
    std::set<std::string, std::less<>> asked_;
};

}  // namespace engine
