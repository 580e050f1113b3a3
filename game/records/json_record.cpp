/*
 * Every read goes through take, which notes the key as asked for before the value's kind is
 * checked. Reads write their output only on success, and the destructor compares the object's keys
 * with the noted ones, so unknown fields reach the log only when the reader goes out of scope.
 */
#include "game/records/json_record.h"

#include <limits>

namespace xenopsy {

// The object and the log are held by reference and used again in the destructor, so both must
// outlive the reader.
JsonRecord::JsonRecord(const nlohmann::json& object, std::string file, std::string path, engine::FaultLog& log)
    : object_(object), file_(std::move(file)), path_(std::move(path)), log_(log), valid_(object.is_object()) {
    if (!valid_) log_.add(file_, path_, "expected an object");
}

JsonRecord::~JsonRecord() {
    if (!valid_) return;
    for (const auto& [key, value] : object_.items())
        if (!read_.contains(key)) log_.add(file_, field_path(key), "unknown field");
}

// Path "aliens[NARL]" with key "name" gives "aliens[NARL].name"; an empty path gives just "name".
std::string JsonRecord::field_path(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonRecord::fault(std::string_view key, std::string problem) const {
    log_.add(file_, field_path(key), std::move(problem));
}

const nlohmann::json* JsonRecord::take(std::string_view key, bool required) {
    if (!valid_) return nullptr;
    // Noted even when the field is absent or of the wrong kind, so one bad field is not reported a
    // second time as unknown.
    read_.emplace(key);
    const auto found = object_.find(key);
    if (found == object_.end()) {
        if (required) fault(key, "missing");
        return nullptr;
    }
    return &*found;
}

bool JsonRecord::read(std::string_view key, std::string& out, bool required) {
    const nlohmann::json* value = take(key, required);
    if (!value) return false;
    if (!value->is_string()) return fault(key, "expected text"), false;
    out = value->get<std::string>();
    return true;
}

bool JsonRecord::read(std::string_view key, bool& out, bool required) {
    const nlohmann::json* value = take(key, required);
    if (!value) return false;
    if (!value->is_boolean()) return fault(key, "expected true or false"), false;
    out = value->get<bool>();
    return true;
}

bool JsonRecord::read(std::string_view key, double& out, bool required) {
    const nlohmann::json* value = take(key, required);
    if (!value) return false;
    if (!value->is_number()) return fault(key, "expected a number"), false;
    out = value->get<double>();
    return true;
}

bool JsonRecord::read(std::string_view key, int& out, bool required) {
    const nlohmann::json* value = take(key, required);
    if (!value) return false;
    if (!value->is_number_integer()) return fault(key, "expected a whole number"), false;
    // Read wide first: 3000000000 does not fit a 32-bit int and is caught here before the cast
    // could change it.
    const auto number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return fault(key, "out of range"), false;
    out = static_cast<int>(number);
    return true;
}

bool JsonRecord::read(std::string_view key, std::vector<std::string>& out, bool required) {
    const nlohmann::json* value = take(key, required);
    if (!value) return false;
    if (!value->is_array()) return fault(key, "expected a list of texts"), false;
    // A bad entry is left out and the rest kept: ["a", 5, "b"] gives a and b, a fault at [1], and
    // still true.
    out.clear();
    for (std::size_t i = 0; i < value->size(); ++i) {
        if ((*value)[i].is_string())
            out.push_back((*value)[i].get<std::string>());
        else
            log_.add(file_, field_path(key) + "[" + std::to_string(i) + "]", "expected text");
    }
    return true;
}

// Only this key is noted; fields inside nested objects are checked once each gets its own
// JsonRecord.
const nlohmann::json* JsonRecord::array(std::string_view key, bool required) {
    const nlohmann::json* value = take(key, required);
    if (value && !value->is_array()) return fault(key, "expected a list"), nullptr;
    return value;
}

const nlohmann::json* JsonRecord::object(std::string_view key, bool required) {
    const nlohmann::json* value = take(key, required);
    if (value && !value->is_object()) return fault(key, "expected an object"), nullptr;
    return value;
}

}  // namespace xenopsy
