#pragma once
// Reads the fields of one JSON object of a content file into a record. Every field it
// reads is checked (kind, known member name, range); a field that was never asked for
// is reported as unknown when the reader finishes. Faults name the file and the field
// path ("aliens[NARL].organs[0].limb") and leave the record's default in place.

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fault_log.h"
#include "game/records/catalogue_enum.h"

namespace xenopsy {

class JsonRecord {
public:
    JsonRecord(const nlohmann::json& object, std::string file, std::string path, engine::FaultLog& log);
    // Reports every field of the object that no read asked for.
    ~JsonRecord();
    JsonRecord(const JsonRecord&) = delete;
    JsonRecord& operator=(const JsonRecord&) = delete;

    // False (after one fault) when the value is not a JSON object.
    bool valid() const { return valid_; }
    const std::string& path() const { return path_; }
    // Path of one field of this object.
    std::string field_path(std::string_view key) const;
    void fault(std::string_view key, std::string problem) const;

    // Field reads: a missing field is a fault only when `required`
    bool read(std::string_view key, std::string& out, bool required = true);
    bool read(std::string_view key, bool& out, bool required = true);
    bool read(std::string_view key, double& out, bool required = true);
    // A whole number.
    bool read(std::string_view key, int& out, bool required = true);
    bool read(std::string_view key, std::vector<std::string>& out, bool required = true);

    template <typename E>
    requires std::is_enum_v<E>
    bool read(std::string_view key, E& out, bool required = true) {
        const nlohmann::json* value = take(key, required);
        return value && member_from(*value, field_path(key), out);
    }

    template <typename E>
    requires std::is_enum_v<E>
    bool read(std::string_view key, std::vector<E>& out, bool required = true) {
        const nlohmann::json* value = take(key, required);
        if (!value) return false;
        if (!value->is_array()) return fault(key, "expected a list of member names"), false;
        out.clear();
        for (std::size_t i = 0; i < value->size(); ++i) {
            E member{};
            if (member_from((*value)[i], field_path(key) + "[" + std::to_string(i) + "]", member))
                out.push_back(member);
        }
        return true;
    }

    // The raw value of a field that holds nested records; null when missing or of another kind.
    const nlohmann::json* array(std::string_view key, bool required = true);
    const nlohmann::json* object(std::string_view key, bool required = true);

    // Converts one member name found at `path`, reporting a fault there when it is unknown.
    template <typename E>
    bool member_from(const nlohmann::json& value, const std::string& path, E& out) const {
        if (!value.is_string()) return log_.add(file_, path, "expected a member name"), false;
        const auto name = value.get<std::string>();
        const auto member = enum_from_name<E>(name);
        if (!member) return log_.add(file_, path, "unknown member name \"" + name + "\""), false;
        out = *member;
        return true;
    }

private:
    const nlohmann::json* take(std::string_view key, bool required);

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    engine::FaultLog& log_;
    bool valid_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace xenopsy
