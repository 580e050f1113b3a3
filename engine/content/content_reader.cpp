/*
 * Checks values of a parsed JSON document against the kind and range asked for, and hands them out
 * when they pass. field(), element(), each() and each_field() make a child reader for an inner
 * value, with its own path and the same FaultLog, and get() then reads that value. A child only
 * points into the document, so whatever owns the document must outlive it. Keys asked for gather
 * in asked_, and the destructor compares them with the keys the object has, so unknown fields are
 * logged only when a reader goes.
 */
#include "engine/content/content_reader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

// Stream output drops trailing zeros: a limit of 0.5 reads "0.5", where std::to_string would give
// "0.500000".
template <typename T>
std::string text_of(T number) {
    std::ostringstream out;
    out << number;
    return out.str();
}

template <typename T>
std::string range_text(Limits<T> limits) {
    // The full range of T is what a default Limits holds, so it is not worth naming in a fault.
    // between(0, 24) gives " from 0 to 24"; the leading space lets callers join it straight onto
    // their text.
    if (limits.min == std::numeric_limits<T>::lowest() && limits.max == std::numeric_limits<T>::max()) return "";
    return " from " + text_of(limits.min) + " to " + text_of(limits.max);
}

// Names the value in a fault about it: small values as written, big ones by kind.
std::string found(const ContentJson& value) {
    // Past 8 entries only "array" or "object" is given, and the value is not written out at all.
    if (value.is_structured() && value.size() > 8) return value.type_name();
    std::string text = value.dump();
    // 37 bytes and three dots make 40, the longest text this returns from a dump.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace

// Keeps a pointer to `value` and leaves document_ empty: the caller must hold the JSON for as long
// as this reader lives.
ContentReader::ContentReader(const ContentJson& value, std::string file, std::string path, FaultLog& log,
                             EnumForm enums)
    : value_(&value), file_(std::move(file)), path_(std::move(path)), log_(log), enums_(enums) {}

// Shares ownership of the document, so children made from this reader stay valid while it lives.
ContentReader::ContentReader(const ContentDocument& document, std::string file, FaultLog& log, EnumForm enums)
    : document_(document), value_(document.get()), file_(std::move(file)), log_(log), enums_(enums) {}

ContentReader::ContentReader(ContentReader&& other) noexcept
    : document_(std::move(other.document_)),
      value_(other.value_),
      file_(std::move(other.file_)),
      path_(std::move(other.path_)),
      log_(other.log_),
      enums_(other.enums_),
      fields_asked_(other.fields_asked_),
      asked_(std::move(other.asked_)) {
    // The moved-from reader still runs its destructor, but its asked_ has been taken away; without
    // the null it could log known fields as unknown.
    other.value_ = nullptr;
}

ContentReader::~ContentReader() {
    // A reader that was only tested with is_object() or has() never looked up a field, so it
    // reports nothing.
    if (!fields_asked_ || !is_object()) return;
    for (const auto& [key, value] : value_->items())
        if (!asked_.contains(key)) log_.add(file_, field_path(key), "unknown field");
}

bool ContentReader::is_object() const { return value_ && value_->is_object(); }
bool ContentReader::is_array() const { return value_ && value_->is_array(); }
bool ContentReader::is_string() const { return value_ && value_->is_string(); }
bool ContentReader::is_number() const { return value_ && value_->is_number(); }
bool ContentReader::is_boolean() const { return value_ && value_->is_boolean(); }

// "day" at the top stays "day"; "organs" under "aliens[NARL]" becomes "aliens[NARL].organs".
std::string ContentReader::field_path(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string ContentReader::element_path(std::size_t index) const { return path_ + "[" + std::to_string(index) + "]"; }

void ContentReader::fault(std::string problem) const { log_.add(file_, path_, std::move(problem)); }

void ContentReader::fault(std::string_view key, std::string problem) const {
    log_.add(file_, field_path(key), std::move(problem));
}

// --- values

bool ContentReader::get(std::string& out) const {
    // A reader without a value fails quietly, here and in the other reads, so one unreadable
    // document does not bring a fault for each field.
    if (!value_) return false;
    if (!value_->is_string()) return fault("expected text, found " + found(*value_)), false;
    const auto& text = value_->get_ref<const std::string&>();
    // Counted in bytes: 4000 pass and 4001 do not, and a letter outside ASCII takes more than one
    // in UTF-8.
    if (text.size() > MAX_CONTENT_TEXT)
        return fault("a text of " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(MAX_CONTENT_TEXT) + " any text may have"),
               false;
    out = text;
    return true;
}

bool ContentReader::get(bool& out) const {
    if (!value_) return false;
    if (!value_->is_boolean()) return fault("expected true or false, found " + found(*value_)), false;
    out = value_->get<bool>();
    return true;
}

// Compares with the limits in int64, so the cast to T at the end only sees a number that fits.
// With between(0, 24), both 24 and 24.0 pass, while 25, -1 and 3.5 are faults.
template <typename T>
bool ContentReader::get_whole(T& out, Limits<T> limits) const {
    if (!value_) return false;
    const std::string expected = "expected a whole number" + range_text(limits);
    if (!value_->is_number()) return fault(expected + ", found " + found(*value_)), false;
    // Every T here fits int64; each JSON number kind is brought there without overflow.
    std::optional<int64_t> whole;
    // Must come before is_number_integer(), which is true for unsigned numbers as well. A number
    // above the int64 maximum leaves `whole` empty and becomes a fault below instead of turning
    // negative.
    if (value_->is_number_unsigned()) {
        if (value_->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
            whole = int64_t(value_->get<uint64_t>());
    } else if (value_->is_number_integer()) {
        whole = value_->get<int64_t>();
    } else {
        const double number = value_->get<double>();
        // NaN differs from itself and fails here too. Infinity equals its own floor, but the next
        // test leaves `whole` empty for it.
        if (number != std::floor(number)) return fault(expected + ", found " + found(*value_)), false;
        // 2^63 is the first double past int64.
        if (number >= -9223372036854775808.0 && number < 9223372036854775808.0) whole = int64_t(number);
    }
    if (!whole || *whole < int64_t(limits.min) || *whole > int64_t(limits.max))
        return fault(expected + ", found " + found(*value_)), false;
    out = T(*whole);
    return true;
}

template <typename T>
bool ContentReader::get_real(T& out, Limits<T> limits) const {
    if (!value_) return false;
    if (!value_->is_number())
        return fault("expected a number" + range_text(limits) + ", found " + found(*value_)), false;
    const double number = value_->get<double>();
    // The negated form makes NaN a fault, as both comparisons are false for it. They run in
    // double, so 1e39 is turned down for a float before the cast could overflow.
    if (!(number >= double(limits.min) && number <= double(limits.max)))
        return fault("expected a number" + range_text(limits) + ", found " + found(*value_)), false;
    out = T(number);
    return true;
}

bool ContentReader::get(int& out, Limits<int> limits) const { return get_whole(out, limits); }
bool ContentReader::get(int64_t& out, Limits<int64_t> limits) const { return get_whole(out, limits); }
bool ContentReader::get(uint32_t& out, Limits<uint32_t> limits) const { return get_whole(out, limits); }
bool ContentReader::get(double& out, Limits<double> limits) const { return get_real(out, limits); }
bool ContentReader::get(float& out, Limits<float> limits) const { return get_real(out, limits); }

bool ContentReader::get(Vec2& out, Limits<float> limits) const {
    if (!value_) return false;
    const auto coordinate = [&](const ContentJson& v) {
        return v.is_number() && v.get<double>() >= double(limits.min) && v.get<double>() <= double(limits.max);
    };
    // The size test comes first to keep both index accesses in bounds. Both coordinates are
    // checked before `out` is set, so a point is never half written.
    if (!value_->is_array() || value_->size() != 2 || !coordinate((*value_)[0]) || !coordinate((*value_)[1]))
        return fault("expected a point [x, y]" + range_text(limits) + ", found " + found(*value_)), false;
    out = {(*value_)[0].get<float>(), (*value_)[1].get<float>()};
    return true;
}

bool ContentReader::get(Color& out) const {
    if (!value_) return false;
    std::optional<Color> color;
    if (value_->is_string()) {
        color = Color::from_hex(value_->get<std::string>());
    } else if (value_->is_array() && (value_->size() == 3 || value_->size() == 4)) {
        // Starting from ones gives [r, g, b] an alpha of 1.
        float channels[4] = {1, 1, 1, 1};
        bool numbers = true;
        for (std::size_t i = 0; i < value_->size(); ++i) {
            const ContentJson& c = (*value_)[i];
            // Modulation may brighten past 1; a colour stays a small number.
            numbers = numbers && c.is_number() && c.get<double>() >= 0 && c.get<double>() <= 16;
            // `numbers` never turns true again, so one bad channel drops the whole colour: [1, 20,
            // 0] fails at the 20.
            if (numbers) channels[i] = c.get<float>();
        }
        if (numbers) color = Color{channels[0], channels[1], channels[2], channels[3]};
    }
    if (!color)
        return fault("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)], found " + found(*value_)), false;
    out = *color;
    return true;
}

// The match is exact, case included, and `index` is set only on a match. The get() that takes a
// table calls this directly, so it expects names even under EnumForm::numbers.
bool ContentReader::get_name(const std::vector<std::string_view>& names, std::size_t& index) const {
    if (!value_) return false;
    if (!value_->is_string()) return fault("expected a member name, found " + found(*value_)), false;
    const auto& name = value_->get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return index = i, true;
    std::string known;
    for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    return fault("unknown member name \"" + name + "\" (one of " + known + ")"), false;
}

bool ContentReader::get_member(const std::vector<std::string_view>& names, std::size_t& index) const {
    if (enums_ == EnumForm::names) return get_name(names, index);
    int number = 0;
    // Three names allow 0 to 2, so a number that passes is always a usable index into them.
    if (!get(number, between(0, int(names.size()) - 1))) return false;
    index = std::size_t(number);
    return true;
}

// --- arrays

bool ContentReader::expect_array() const {
    if (!value_) return false;
    if (!value_->is_array()) return fault("expected a list, found " + found(*value_)), false;
    return true;
}

// nlohmann's size() gives 1 for a text and the field count for an object; returning 0 for those
// lets a loop over size() skip anything but a list.
std::size_t ContentReader::size() const { return is_array() ? value_->size() : 0; }

ContentReader ContentReader::element(std::size_t index) const { return element(index, element_path(index)); }

// `index` must be below size(), as nlohmann's const operator[] does not check it.
ContentReader ContentReader::element(std::size_t index, std::string path) const {
    return ContentReader((*value_)[index], file_, std::move(path), log_, enums_);
}

// --- objects

std::optional<ContentReader> ContentReader::field(std::string_view key, bool required) {
    if (!value_) return std::nullopt;
    if (!value_->is_object()) {
        // One fault for the object, not one per field asked of it.
        if (!fields_asked_) fault("expected an object, found " + found(*value_));
        fields_asked_ = true;
        return std::nullopt;
    }
    fields_asked_ = true;
    // A missing key is recorded too, which does no harm: the destructor walks the keys the object
    // has.
    asked_.emplace(key);
    const auto it = value_->find(key);
    if (it == value_->end()) {
        if (required) fault(key, "missing");
        return std::nullopt;
    }
    return ContentReader(*it, file_, field_path(key), log_, enums_);
}

bool ContentReader::has(std::string_view key) const { return is_object() && value_->contains(key); }

// True means the list was there, even if empty; faults inside its elements do not change the
// result.
bool ContentReader::each(std::string_view key, const std::function<void(ContentReader&)>& read_element,
                         std::string_view id_field, bool required) {
    auto list = field(key, required);
    if (!list || !list->expect_array()) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const ContentJson& entry = (*list->value_)[i];
        std::string path = list->element_path(i);
        // This looks at the JSON directly, so the id does not count as asked for. read_element
        // must still read it, or it is reported as unknown once another field is looked up.
        if (!id_field.empty() && entry.is_object()) {
            const auto id = entry.find(id_field);
            if (id != entry.end() && id->is_string()) path = list->path_ + "[" + id->get<std::string>() + "]";
        }
        // Lives for one pass, so an element's unknown fields are logged before the next element is
        // read.
        ContentReader element(entry, file_, std::move(path), log_, enums_);
        read_element(element);
    }
    return true;
}

bool ContentReader::each_field(const std::function<void(const std::string& key, ContentReader& value)>& read_field) {
    if (!value_) return false;
    if (!value_->is_object()) return fault("expected an object, found " + found(*value_)), false;
    fields_asked_ = true;
    for (const auto& [key, value] : value_->items()) {
        // In a map any name is allowed, so each key counts as asked and the destructor finds
        // nothing unknown here.
        asked_.emplace(key);
        ContentReader reader(value, file_, field_path(key), log_, enums_);
        read_field(key, reader);
    }
    return true;
}

ContentDocument ContentReader::keep() {
    if (!value_) return nullptr;
    // Stops the destructor from reporting the fields left for the later reader. A field() call on
    // this reader after keep() turns the report on again.
    fields_asked_ = false;
    return std::make_shared<const ContentJson>(*value_);
}

}  // namespace engine
