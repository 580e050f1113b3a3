/*
 * Builds one JSON value in memory, an object filled by write() or a list filled by append(), and
 * turns it into text with dump(). Nested writers are filled on their own and then moved into their
 * parent, which leaves them spent.
 */
#include "engine/content/content_writer.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

ContentWriter::ContentWriter(EnumForm enums, bool list)
    : enums_(enums), value_(std::make_unique<ContentJson>(list ? ContentJson::array() : ContentJson::object())) {}

// Defaulted here, below json.hpp, because unique_ptr can delete a value only where its type is
// complete.
ContentWriter::~ContentWriter() = default;
ContentWriter::ContentWriter(ContentWriter&& other) noexcept = default;
ContentWriter& ContentWriter::operator=(ContentWriter&& other) noexcept = default;

// Writing a key again replaces its value. A list writer has no keys, and nlohmann throws if one is
// used on it.
void ContentWriter::write(std::string_view key, const std::string& value) { (*value_)[std::string(key)] = value; }
// Without this overload a string literal would convert to bool rather than std::string.
void ContentWriter::write(std::string_view key, const char* value) { (*value_)[std::string(key)] = value; }
void ContentWriter::write(std::string_view key, bool value) { (*value_)[std::string(key)] = value; }
void ContentWriter::write(std::string_view key, int value) { (*value_)[std::string(key)] = value; }
void ContentWriter::write(std::string_view key, int64_t value) { (*value_)[std::string(key)] = value; }
void ContentWriter::write(std::string_view key, uint32_t value) { (*value_)[std::string(key)] = value; }
void ContentWriter::write(std::string_view key, double value) { (*value_)[std::string(key)] = value; }
// Widening to double is exact, so a finite float reads back unchanged.
void ContentWriter::write(std::string_view key, float value) { (*value_)[std::string(key)] = double(value); }
void ContentWriter::write(std::string_view key, Vec2 value) {
    (*value_)[std::string(key)] = ContentJson::array({value.x, value.y});
}
void ContentWriter::write(std::string_view key, Color value) {
    // Room for "#", eight hex digits and the terminator: 255, 128, 0, 255 gives "#ff8000ff".
    char hex[10];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", value.r8(), value.g8(), value.b8(), value.a8());
    (*value_)[std::string(key)] = std::string(hex);
}

// The reader must be given the same EnumForm to take this back.
void ContentWriter::write_member(std::string_view key, std::string_view name, int64_t number) {
    if (enums_ == EnumForm::names)
        (*value_)[std::string(key)] = std::string(name);
    else
        (*value_)[std::string(key)] = number;
}

void ContentWriter::write(std::string_view key, ContentWriter&& nested) {
    (*value_)[std::string(key)] = std::move(*nested.value_);
}

void ContentWriter::append(ContentWriter&& nested) { value_->push_back(std::move(*nested.value_)); }

// append(7) first writes 7 as the one field of a scratch object, so list items take the same form
// as fields; only that field's value is moved into the list.
void ContentWriter::append_first_of(ContentWriter&& one) { value_->push_back(std::move(one.value_->begin().value())); }

std::string ContentWriter::dump(int indent) const { return value_->dump(indent); }

}  // namespace engine
