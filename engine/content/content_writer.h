#pragma once
// Writes records in the form ContentReader reads back: whole numbers, numbers, texts,
// points [x, y], colours "#rrggbbaa", named enums by name (or by number for the save
// file), lists and nested objects, the fields in the order written.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_json.h"
#include "engine/content/content_reader.h"

namespace engine {

class ContentWriter {
public:
    // An object, or with `list` an array that is filled by append().
    explicit ContentWriter(EnumForm enums = EnumForm::names, bool list = false);
    ~ContentWriter();
    ContentWriter(ContentWriter&& other) noexcept;
    ContentWriter& operator=(ContentWriter&& other) noexcept;

    // --- a field of this object
    void write(std::string_view key, const std::string& value);
    void write(std::string_view key, const char* value);
    void write(std::string_view key, bool value);
    void write(std::string_view key, int value);
    void write(std::string_view key, int64_t value);
    void write(std::string_view key, uint32_t value);
    void write(std::string_view key, double value);
    void write(std::string_view key, float value);
    void write(std::string_view key, Vec2 value);
    void write(std::string_view key, Color value);
    template <NamedEnum E>
    void write(std::string_view key, E value) {
        write_member(key, enum_name(value), static_cast<int64_t>(value));
    }
    template <typename T>
    void write(std::string_view key, const std::vector<T>& items) {
        ContentWriter list(enums_, true);
        for (const T& item : items) list.append(item);
        write(key, std::move(list));
    }
    void write(std::string_view key, ContentWriter&& nested);

    // --- an element of this list
    template <typename T>
    void append(const T& item) {
        ContentWriter one(enums_);
        one.write("", item);
        append_first_of(std::move(one));
    }
    void append(ContentWriter&& nested);

    EnumForm enums() const { return enums_; }
    // The text form; `indent` < 0 writes one line.
    std::string dump(int indent = -1) const;
    const ContentJson& json() const { return *value_; }

private:
    void write_member(std::string_view key, std::string_view name, int64_t number);
    void append_first_of(ContentWriter&& one);

    EnumForm enums_;
    std::unique_ptr<ContentJson> value_;
};

}  // namespace engine
