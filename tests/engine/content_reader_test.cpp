/*
 * Feeds JSON text through parse_content(), ContentReader and FieldTable, and checks both the
 * values stored and the faults logged. Faults do not stop a test: they gather in a FaultLog, each
 * with a file, a field path and a problem, and the tests compare those. The first tests read
 * single values and lists, then come the limits of the parser, and the last ones send whole
 * records through a field table and back.
 */
#include "engine/content/content_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_writer.h"
#include "engine/content/field_table.h"

using namespace engine;

namespace {

// The order of the members matters: the numeric enum form stores the position, so SEVERED is
// written as 1 in the round trip test.
struct Sample {
    NAMED_ENUM(Kind, NONE, SEVERED, BURNED)
};

FaultLog quiet() { return FaultLog(FaultLog::Echo::quiet); }

// The faults of reading `text` with `read`, one "field: problem" line each.
template <typename Read>
std::string faults_of(const std::string& text, Read read) {
    // Declared outside the block because the reader keeps reporting to this log while it lives.
    // The block then ends the reader before the faults are gathered, so whatever it records on its
    // way out is included, such as fields that nobody read.
    FaultLog log = quiet();
    {
        ContentReader top(parse_content(text, "t.json", log), "t.json", log);
        read(top);
    }
    std::string all;
    for (const ContentFault& f : log.faults()) all += f.field + ": " + f.problem + "\n";
    return all;
}

}  // namespace

TEST(ContentReader, ChecksKindAndRangeOfEveryValue) {
    struct Case {
        const char* json;
        // Each lambda captures one of the locals below by reference, so a successful read leaves
        // its value there for the checks after the loop.
        std::function<bool(ContentReader&)> read;
        const char* fault;  // "" when the read succeeds
    };
    int i = 7;
    int64_t money = 0;
    double d = 0;
    float f = 0;
    Vec2 p;
    Color c;
    std::string s;
    bool b = false;
    Sample::Kind kind = Sample::Kind::NONE;
    // One byte over the limit, 4001 in all. The string needs a name of its own because the case
    // table keeps just a pointer to its characters.
    const std::string too_long = R"({"v": ")" + std::string(ContentReader::MAX_CONTENT_TEXT + 1, 'x') + R"("})";
    const Case cases[] = {
        {R"({"v": 12})", [&](ContentReader& r) { return r.read("v", i, between(0, 24)); }, ""},
        {R"({"v": 3.0})", [&](ContentReader& r) { return r.read("v", i); }, ""},
        {R"({"v": 1e300})", [&](ContentReader& r) { return r.read("v", i, between(-1000, 1000)); },
         "v: expected a whole number from -1000 to 1000, found 1e+300"},
        {R"({"v": 2.5})", [&](ContentReader& r) { return r.read("v", i); }, "v: expected a whole number, found 2.5"},
        {R"({"v": 3000000000})", [&](ContentReader& r) { return r.read("v", i); }, "v: expected a whole number"},
        {R"({"v": 18446744073709551615})", [&](ContentReader& r) { return r.read("v", money); },
         "v: expected a whole number, found 18446744073709551615"},
        {R"({"v": -9007199254740993})", [&](ContentReader& r) { return r.read("v", money); }, ""},
        {R"({"v": "12"})", [&](ContentReader& r) { return r.read("v", i); },
         "v: expected a whole number, found \"12\""},
        {R"({"v": 0.5})", [&](ContentReader& r) { return r.read("v", d, between(0.0, 1.0)); }, ""},
        {R"({"v": 61})", [&](ContentReader& r) { return r.read("v", d, between(0, 60)); },
         "v: expected a number from 0 to 60, found 61"},
        {R"({"v": 1e300})", [&](ContentReader& r) { return r.read("v", f); }, "v: expected a number"},
        {R"({"v": [1, 2.5]})", [&](ContentReader& r) { return r.read("v", p); }, ""},
        {R"({"v": [1, 2, 3]})", [&](ContentReader& r) { return r.read("v", p); }, "v: expected a point [x, y]"},
        {R"({"v": "#ff8000"})", [&](ContentReader& r) { return r.read("v", c); }, ""},
        {R"({"v": [1, 0.5, 0, 0.25]})", [&](ContentReader& r) { return r.read("v", c); }, ""},
        {R"({"v": "orange"})", [&](ContentReader& r) { return r.read("v", c); }, "v: expected a colour"},
        {R"({"v": 1})", [&](ContentReader& r) { return r.read("v", s); }, "v: expected text, found 1"},
        {too_long.c_str(), [&](ContentReader& r) { return r.read("v", s); }, "v: a text of 4001 bytes, more than"},
        {R"({"v": "yes"})", [&](ContentReader& r) { return r.read("v", b); }, "v: expected true or false"},
        {R"({"v": "BURNED"})", [&](ContentReader& r) { return r.read("v", kind); }, ""},
        {R"({"v": "FROZEN"})", [&](ContentReader& r) { return r.read("v", kind); },
         "v: unknown member name \"FROZEN\" (one of NONE, SEVERED, BURNED)"},
        {R"({})", [&](ContentReader& r) { return r.read("v", i); }, "v: missing"},
        {R"({})", [&](ContentReader& r) { return r.read_optional("v", i); }, ""},
        {R"({"v": 1, "w": 2})", [&](ContentReader& r) { return r.read("v", i); }, "w: unknown field"},
        {R"([1])", [&](ContentReader& r) { return r.read("v", i); }, ": expected an object, found [1]"},
    };
    for (const Case& test : cases) {
        bool ok = false;
        const std::string faults = faults_of(test.json, [&](ContentReader& r) { ok = test.read(r); });
        // An empty expectation demands no faults at all, while the others need to appear somewhere
        // in the text, so a case can give just the start of a message.
        if (std::string(test.fault).empty())
            EXPECT_EQ(faults, "") << test.json;
        else
            EXPECT_NE(faults.find(test.fault), std::string::npos) << test.json << " gave " << faults;
        // Read means found and sound; an unknown neighbour does not spoil it.
        EXPECT_EQ(ok, std::string(test.json) != "{}" && (faults.empty() || faults.starts_with("w:"))) << test.json;
    }
    // This is -(2^53 + 1), which a double would round to -9007199254740992, so the match shows
    // that whole numbers do not pass through a double on the way.
    EXPECT_EQ(money, -9007199254740993);
    // The three-element array came after the good point and failed, so this also shows that a
    // failed read left p alone. The same holds for kind, where "FROZEN" followed "BURNED".
    EXPECT_EQ(p, (Vec2{1, 2.5f}));
    EXPECT_EQ(kind, Sample::Kind::BURNED);
}

TEST(ContentReader, LeavesTheValueAsItWasAfterAFault) {
    int z = 4;
    // 1e300 is a whole number but far beyond an int, so it has to be refused before any
    // conversion. The returned fault text is not needed here.
    faults_of(R"({"z": 1e300})", [&](ContentReader& r) { r.read("z", z, between(-100, 100)); });
    EXPECT_EQ(z, 4);
}

TEST(ContentReader, NamesListElementsByIdOrPosition) {
    const std::string faults =
        faults_of(R"({"bodies": [{"id": "A", "age": -1}, {"age": "old"}, 3]})", [](ContentReader& r) {
            r.each(
                "bodies",
                [](ContentReader& body) {
                    int age = 0;
                    // Reading the text "A" into an int provokes a fault on purpose, to see the
                    // path it gets. The second body has no id, and as the read is optional that
                    // adds no fault.
                    body.read_optional("id", age);
                    body.read("age", age, between(0, 100));
                },
                "id");
        });
    // The first body is named by its id, bodies[A]. The second has none and falls back to its
    // position counted from 0, bodies[1], and so does the bare 3, which has no fields to take a
    // name from.
    EXPECT_NE(faults.find("bodies[A].id: expected a whole number"), std::string::npos) << faults;
    EXPECT_NE(faults.find("bodies[A].age: expected a whole number from 0 to 100, found -1"), std::string::npos);
    EXPECT_NE(faults.find("bodies[1].age: expected a whole number"), std::string::npos);
    EXPECT_NE(faults.find("bodies[2]: expected an object, found 3"), std::string::npos) << faults;
}

TEST(ContentReader, ParsingRefusesDepthRepeatedKeysAndHugeNumbers) {
    struct Case {
        std::string text;
        const char* field;
        const char* fault;
    };
    // The limit is tested on both sides, with 64 levels accepted and 65 refused, and with 100000
    // to show that depth is cut off early. 1e400 is above the largest double, about 1.8e308. A
    // byte order mark and a comment are accepted. Faults about the whole text carry an empty
    // field, while a repeated key is given with its full path.
    const Case cases[] = {
        {std::string(100000, '[') + std::string(100000, ']'), "", "nested deeper than 64 levels"},
        {R"({"a": {"b": [0, {"c": 1, "c": 2}]}})", "a.b[1].c", "repeated key"},
        {R"({"v": 1e400})", "", "not valid JSON"},
        {R"({"v": tru})", "", "not valid JSON"},
        {"\xEF\xBB\xBF{\"v\": 1 /* a comment */}", "", ""},
        {std::string(64, '[') + std::string(64, ']'), "", ""},
        {std::string(65, '[') + std::string(65, ']'), "", "nested deeper than 64 levels"},
    };
    for (const Case& test : cases) {
        FaultLog log = quiet();
        const ContentDocument document = parse_content(test.text, "t.json", log);
        if (std::string(test.fault).empty()) {
            EXPECT_TRUE(document && log.empty()) << test.text.substr(0, 80);
            continue;
        }
        // Exactly one fault is wanted, so a refused text does not set off a chain of further
        // messages. The assertion also guards the indexing below, and the text is cut to 80
        // characters because one case is 200000 long.
        ASSERT_EQ(log.size(), 1u) << test.text.substr(0, 80);
        EXPECT_EQ(log.faults()[0].file, "t.json");
        EXPECT_EQ(log.faults()[0].field, test.field);
        EXPECT_NE(log.faults()[0].problem.find(test.fault), std::string::npos) << log.faults()[0].problem;
    }
}

namespace {

struct Answer {
    std::string case_id;
    Sample::Kind cause = Sample::Kind::NONE;
    // The comparison covers every member, here and in Snapshot, so the round trip test fails if a
    // field is lost on the way.
    bool operator==(const Answer&) const = default;
};
struct Snapshot {
    int64_t credits = 0;
    int day = 0;
    Vec2 spot;
    Color tint;
    std::vector<std::string> files;
    Answer answer;
    std::vector<Answer> history;
    bool operator==(const Snapshot&) const = default;
};

// Built on the first call and kept for the rest of the run. The snapshot table uses it twice, for
// the single answer and for the elements of history.
const FieldTable<Answer>& answer_fields() {
    static const FieldTable<Answer> table{field("case_id", &Answer::case_id), field("cause", &Answer::cause)};
    return table;
}
const FieldTable<Snapshot>& snapshot_fields() {
    // The ranges apply on reading. The two optional fields may be absent without a fault, which
    // the range test below relies on when it leaves out spot and tint.
    static const FieldTable<Snapshot> table{
        field("credits", &Snapshot::credits, between<int64_t>(-1'000'000'000, 1'000'000'000)),
        field("day", &Snapshot::day, between(0, 24)),
        optional_field("spot", &Snapshot::spot),
        optional_field("tint", &Snapshot::tint),
        field("files", &Snapshot::files),
        record_field("answer", &Snapshot::answer, answer_fields()),
        list_field("history", &Snapshot::history, answer_fields()),
    };
    return table;
}

}  // namespace

TEST(FieldTable, WritesWhatItReadsBackInBothEnumForms) {
    const Snapshot saved{-250,
                         7,
                         {3, -4},
                         Color::rgba8(255, 128, 0),
                         {"a", "b"},
                         {"C-1", Sample::Kind::SEVERED},
                         {{"C-2", Sample::Kind::BURNED}, {"C-3", Sample::Kind::NONE}}};
    for (EnumForm form : {EnumForm::names, EnumForm::numbers}) {
        ContentWriter out(form);
        snapshot_fields().write(out, saved);
        FaultLog log = quiet();
        Snapshot loaded;
        {
            // The reader has to be told the same enum form as the writer, since the text itself
            // does not say which one was used.
            ContentReader in(parse_content(out.dump(), "save", log), "save", log, form);
            EXPECT_TRUE(snapshot_fields().read(in, loaded));
        }
        // The message after << is evaluated just when the check fails, which is when the log has a
        // first fault to show.
        EXPECT_TRUE(log.empty()) << out.dump() << "\n" << log.faults()[0].line();
        EXPECT_EQ(loaded, saved) << out.dump();
    }
    ContentWriter numbers(EnumForm::numbers);
    answer_fields().write(numbers, saved.answer);
    EXPECT_EQ(numbers.dump(), R"({"case_id":"C-1","cause":1})");
}

TEST(FieldTable, RangeFaultsOfASaveNameTheField) {
    FaultLog log = quiet();
    Snapshot loaded;
    {
        // Three values are out of bounds: credits is 2^64 - 1, day is over 24, and cause 7 is past
        // the last of three members. One bad field does not end the read, so all three are
        // reported, in table order.
        ContentReader in(parse_content(R"({"credits": 18446744073709551615, "day": 99, "files": [],
                                         "answer": {"case_id": "C", "cause": 7}, "history": []})",
                                       "save", log),
                         "save", log, EnumForm::numbers);
        EXPECT_FALSE(snapshot_fields().read(in, loaded));
    }
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.faults()[0].field, "credits");
    EXPECT_EQ(log.faults()[1].field, "day");
    EXPECT_EQ(log.faults()[2].field, "answer.cause");
    // The refused values were not stored, so these fields still hold their defaults.
    EXPECT_EQ(loaded.credits, 0);
    EXPECT_EQ(loaded.day, 0);
    EXPECT_EQ(loaded.answer.cause, Sample::Kind::NONE);
}
