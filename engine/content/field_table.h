#pragma once
// A record's fields listed once, read from content and written back in the same form:
// what the save file keeps of a record (ids, references, numbers) goes through the
// table that loads it.
//
//   const FieldTable<CaseParams>& case_fields() {
//       static const FieldTable<CaseParams> table{
//           field("id", &CaseParams::id),
//           field("age", &CaseParams::age, between(0, 10000)),
//           optional_field("race", &CaseParams::race),
//           record_field("answers", &CaseParams::answers, report_fields()),
//           list_field("bodies", &CaseParams::bodies, body_fields()),
//       };
//       return table;
//   }
//   case_fields().read(reader, record);           // faults name file and field
//   ContentWriter out; case_fields().write(out, record);

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/content/content_reader.h"
#include "engine/content/content_writer.h"

namespace engine {

template <typename Record>
class FieldTable {
public:
    struct Field {
        std::string key;
        std::function<void(ContentReader&, Record&)> read;
        std::function<void(ContentWriter&, const Record&)> write;
    };

    FieldTable(std::initializer_list<Field> fields) : fields_(fields) {}

    // Reads every listed field of the object under `reader`; true when none had a fault.
    bool read(ContentReader& reader, Record& record) const {
        const std::size_t before = reader.log().size();
        if (!reader.is_object())
            reader.fault("expected an object");
        else
            for (const Field& f : fields_) f.read(reader, record);
        return reader.log().size() == before;
    }
    void write(ContentWriter& writer, const Record& record) const {
        for (const Field& f : fields_) f.write(writer, record);
    }
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// A required field read with `options` (limits, a name table).
template <typename Record, typename T, typename... Options>
typename FieldTable<Record>::Field field(std::string key, T Record::*member, Options... options) {
    return {key,
            [key, member, options...](ContentReader& r, Record& record) { r.read(key, record.*member, options...); },
            [key, member](ContentWriter& w, const Record& record) { w.write(key, record.*member); }};
}

// A field that may be missing; the record's default stays.
template <typename Record, typename T, typename... Options>
typename FieldTable<Record>::Field optional_field(std::string key, T Record::*member, Options... options) {
    return {key,
            [key, member, options...](ContentReader& r, Record& record) {
                r.read_optional(key, record.*member, options...);
            },
            [key, member](ContentWriter& w, const Record& record) { w.write(key, record.*member); }};
}

// A nested record with its own table.
template <typename Record, typename Nested>
typename FieldTable<Record>::Field record_field(std::string key, Nested Record::*member,
                                                const FieldTable<Nested>& table) {
    return {key,
            [key, member, &table](ContentReader& r, Record& record) {
                if (auto nested = r.field(key)) table.read(*nested, record.*member);
            },
            [key, member, &table](ContentWriter& w, const Record& record) {
                ContentWriter nested(w.enums());
                table.write(nested, record.*member);
                w.write(key, std::move(nested));
            }};
}

// A list of nested records; a faulty element is left out.
template <typename Record, typename Nested>
typename FieldTable<Record>::Field list_field(std::string key, std::vector<Nested> Record::*member,
                                              const FieldTable<Nested>& table) {
    return {key,
            [key, member, &table](ContentReader& r, Record& record) {
                (record.*member).clear();
                r.each(key, [&](ContentReader& element) {
                    Nested item{};
                    if (table.read(element, item)) (record.*member).push_back(std::move(item));
                });
            },
            [key, member, &table](ContentWriter& w, const Record& record) {
                ContentWriter list(w.enums(), true);
                for (const Nested& item : record.*member) {
                    ContentWriter nested(w.enums());
                    table.write(nested, item);
                    list.append(std::move(nested));
                }
                w.write(key, std::move(list));
            }};
}

}  // namespace engine
