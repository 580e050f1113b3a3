/*
 * Feeds gettext catalogue text to the parser and checks both the entries it returns and the faults
 * it logs. One well-formed text covers escapes, continued strings, flags, contexts and plurals. A
 * table of broken texts then checks that a fault costs its own entry and that reading picks up
 * again at the next one. The last test covers a path that cannot be read.
 */
#include "engine/text/po_file.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(PoFile, ReadsEntriesStringsAndFlags) {
    const char* text =
        "# translator comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Language: ru\\n\"\n"
        "\n"
        "#. extracted\n"
        "#: somewhere.cpp:12\n"
        "msgid \"SETTINGS\"\n"
        "msgstr \"Настройки\"\n"
        "\n"
        "msgid \"MULTI\"\n"
        "msgstr \"\"\n"
        "\"first \\\"line\\\"\\n\"\n"
        "  \"second\\tline \\\\ end\"\n"
        "\n"
        "#, fuzzy, c-format\n"
        "msgid \"GUESS\"\n"
        "msgstr \"maybe\"\n"
        "msgctxt \"menu\"\n"  // follows without a blank line
        "msgid \"BACK\"\n"
        "msgstr \"Назад\"\n"
        "\n"
        "msgid \"DAY\"\n"
        "msgid_plural \"DAYS\"\n"
        "msgstr[0] \"день\"\n"
        "msgstr[1] \"дня\"\n"
        "msgstr[2] \"дней\"";  // no newline at the end
    FaultLog log;
    PoFile po = parse_po(text, "ru.po", log);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(po.entries.size(), 6u);
    // The catalogue header, the entry with an empty id, is kept in the list like the others, so
    // translations start at index 1.
    EXPECT_EQ(po.entries[0].id, "");
    EXPECT_EQ(po.entries[0].strings[0], "Language: ru\n");
    EXPECT_EQ(po.entries[1].id, "SETTINGS");
    EXPECT_EQ(po.entries[1].strings[0], "Настройки");
    // Lines count from 1 and point at the msgid: the two comment lines above it are 6 and 7.
    EXPECT_EQ(po.entries[1].line, 8);
    // Quoted pieces on following lines are joined with nothing between them; the line break here
    // comes from the \n escape. The indent before the second piece is ignored.
    EXPECT_EQ(po.entries[2].strings[0], "first \"line\"\nsecond\tline \\ end");
    EXPECT_TRUE(po.entries[3].fuzzy);
    // The flag belongs to the entry above. The msgctxt must close that entry even without a blank
    // line, or "BACK" would inherit its fuzzy mark.
    EXPECT_FALSE(po.entries[4].fuzzy);
    EXPECT_EQ(po.entries[4].context, "menu");
    EXPECT_EQ(po.entries[4].id, "BACK");
    EXPECT_EQ(po.entries[5].id_plural, "DAYS");
    EXPECT_EQ(po.entries[5].strings, (std::vector<std::string>{"день", "дня", "дней"}));
}

TEST(PoFile, ReportsAFaultOnOneLineAndReadsOn) {
    struct Case {
        const char* broken;
        const char* message;
    };
    const Case cases[] = {
        {"msgid \"A\"\nmsgstr \"unterminated\n", "line 2: unterminated string"},
        {"msgid A\nmsgstr \"a\"\n", "line 1: expected a quoted string"},
        {"msgid \"A\"\nmsgstr \"a \"quote\" b\"\n", "line 2: unescaped quote inside a string"},
        {"msgid \"A\"\nmsgstr \"bad \\q escape\"\n", "line 2: unknown escape \\q"},
        {"msgid \"A\"\nmsgstr \"ends \\\"\n", "line 2: string ends in a backslash"},
        {"msgid \"A\"\n\n", "line 1: msgid without msgstr"},
        {"msgid \"A\"\nmsgid \"B\"\nmsgstr \"b\"\n", "line 2: second msgid in one entry"},
        {"msgstr \"orphan\"\n", "line 1: misplaced msgstr"},
        {"\"loose string\"\n", "line 1: string outside an entry"},
        {"msgid \"A\"\nmsgstr[1] \"skipped zero\"\n", "line 2: msgstr index out of order: msgstr[1]"},
        {"msgid \"A\"\nmsgtxt \"typo\"\n", "line 2: unknown keyword: msgtxt"},
        {"msgctxt \"c\"\n\n", "line 1: msgctxt without msgid"},
    };
    for (const Case& c : cases) {
        // The added newline leaves a blank line after the broken text, which gives the parser a
        // clear place to start afresh.
        std::string text = std::string(c.broken) + "\nmsgid \"GOOD\"\nmsgstr \"kept\"\n";
        FaultLog log(FaultLog::Echo::quiet);
        PoFile po = parse_po(text, "bad.po", log);
        // Exactly one fault: after `msgid A` fails, the sound msgstr on the next line must not be
        // reported as misplaced too.
        ASSERT_EQ(log.size(), 1u) << c.broken;
        EXPECT_EQ(log.faults()[0].file, "bad.po");
        EXPECT_EQ(log.faults()[0].field + ": " + log.faults()[0].problem, c.message) << c.broken;
        ASSERT_EQ(po.entries.size(), 1u) << c.broken;
        EXPECT_EQ(po.entries[0].id, "GOOD");
        EXPECT_EQ(po.entries[0].strings[0], "kept");
    }
}

TEST(PoFile, ReportsAnUnreadableFile) {
    FaultLog log(FaultLog::Echo::quiet);
    // The first path is the one opened; the second is the name shown in the fault.
    EXPECT_FALSE(load_po("/nonexistent/xx.po", "locale/xx.po", log));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.faults()[0].line(), "CONTENT FAULT: locale/xx.po: cannot be read");
}
