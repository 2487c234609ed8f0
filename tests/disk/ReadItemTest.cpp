#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ProgramError.h"
#include "disk/ItemReader.h"
#include "support/ErrorOf.h"

namespace ds {
namespace {

using testing::errorOf;

// Every string item of the text, read until the end test says it is over;
// by default as help pages read them, keeping a quoted item's leading blanks.
std::vector<std::string> stringItems(const std::string& text, QuotedBlanks quoted = QuotedBlanks::Keep) {
    MemorySource source(text.data(), text.size());
    ItemReader reader(source);
    std::vector<std::string> items;
    while (!reader.atEnd()) items.push_back(reader.readString(quoted));
    return items;
}

using Items = std::vector<std::string>;

TEST(ReadItem, SplitsStringItems) {
    struct Case {
        std::string name, text;
        Items items;
    };
    const Case cases[] = {
        {"crlf lines", "TITLE\r\nSECOND\r\nFOOT\r\n", {"TITLE", "SECOND", "FOOT"}},
        {"comma splits", "A, B\r\n", {"A", "B"}},
        {"quoted comma", "\"A, B\"\r\nC", {"A, B", "C"}},
        {"quotes keep blanks", "\"   indented \"\r\nX", {"   indented ", "X"}},
        {"quoted line ends", "\"ONE\r\nTWO\"", {"ONE\r\nTWO"}},
        {"after quote: blanks, comma", "\"Q\"   ,R", {"Q", "R"}},
        {"after quote: other char stays", "\"Q\"X\r\n", {"Q", "X"}},
        {"unclosed quote", "\"open", {"open"}},
        {"lf-only lines run together", "AB\nCD\nEF\n", {"ABCDEF"}},
        {"lf then cr vanish", "AB\n\rCD\r\n", {"ABCD"}},
        {"bare cr ends", "A\rB", {"A", "B"}},
        {"nul dropped", std::string("A\0B\r\n", 5), {"AB"}},
        {"nul kept inside quotes", std::string("\"A\0B\"\r\nC\0D", 10), {std::string("A\0B", 3), "CD"}},
        {"outer blanks and tabs trimmed", "  A  B  \r\n\t C\r\n", {"A  B", "C"}},
        {"empty items", "A,,B\r\n\r\nC", {"A", "", "B", "", "C"}},
        {"mark ends the data",
         "A\r\nB\x1A"
         "C\r\nD",
         {"A", "B"}},
        {"mark right after a line",
         "A\r\n\x1A"
         "B",
         {"A"}},
    };
    for (const Case& c : cases) EXPECT_EQ(stringItems(c.text), c.items) << c.name;
}

// A command string loses the blanks, tabs and line feeds a quoted item
// starts with, as every item does; a help line keeps them.
TEST(ReadItem, QuotedItemsLoseTheirLeadingBlanksUnlessKept) {
    struct Case {
        std::string name, text;
        Items stripped, kept;
    };
    const Case cases[] = {
        {"tab", "\"\tR2\"", {"R2"}, {"\tR2"}},
        {"line feed and blanks", "\"\n  R2 \"", {"R2 "}, {"\n  R2 "}},
        {"carriage return stays", "\"\rR2\"", {"\rR2"}, {"\rR2"}},
        {"only blanks", "\" \t\n\",X", {"", "X"}, {" \t\n", "X"}},
        {"unquoted the same either way", "\tR2 \r\n", {"R2"}, {"R2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stringItems(c.text, QuotedBlanks::Strip), c.stripped);
        EXPECT_EQ(stringItems(c.text, QuotedBlanks::Keep), c.kept);
    }
}

TEST(ReadItem, LongLinesSplitAt255Characters) {
    std::string longLine(300, 'x');
    EXPECT_EQ(stringItems(longLine + "\r\nNEXT"), (Items{std::string(255, 'x'), std::string(45, 'x'), "NEXT"}));
    // The 255th character ends the item before its line end is seen, so a
    // line of exactly 255 leaves an empty item behind.
    EXPECT_EQ(stringItems(std::string(255, 'y') + "\r\nNEXT"), (Items{std::string(255, 'y'), "", "NEXT"}));
    // Dropped bytes do not count.
    EXPECT_EQ(stringItems(std::string(255, 'z') + "\n" + "\r\n").front(), std::string(255, 'z'));
}

TEST(ReadItem, ReadingPastTheLastItemIsError62) {
    struct Case {
        std::string text;
        int itemsFirst;
        bool atEndBefore;
    };
    const Case cases[] = {
        {"", 0, true},
        {"   ", 0, false},  // blanks are not an item, yet the end test sees data
        {"\x1A"
         "A",
         0, true},
        {"A\r\n", 1, true},
        {"A,  ", 1, false},
    };
    for (const Case& c : cases) {
        MemorySource source(c.text.data(), c.text.size());
        ItemReader reader(source);
        for (int i = 0; i < c.itemsFirst; ++i) reader.readString();
        EXPECT_EQ(reader.atEnd(), c.atEndBefore) << c.text;
        EXPECT_EQ(errorOf([&] { reader.readString(); }), kInputPastEnd) << c.text;
        EXPECT_EQ(errorOf([&] { reader.readInteger(); }), kInputPastEnd) << c.text;
    }
}

// Font files alternate number and string items; `reads` says which comes
// next (N or S), numbers are compared as their decimal text.
TEST(ReadItem, NumberAndStringItemsInTurn) {
    struct Case {
        std::string name, text, reads;
        Items expected;
    };
    const Case cases[] = {
        {"comma", "12,M3\r\n-7,\"U2,R2\"\r\n", "NSNS", {"12", "M3", "-7", "U2,R2"}},
        {"blank", "12 \"M3,4\"\r\n8   R2\r\n", "NSNS", {"12", "M3,4", "8", "R2"}},
        {"blanks then comma", "12   ,R1\r\n", "NS", {"12", "R1"}},
        {"blanks then line end", "12  \r\nR1\r\n", "NS", {"12", "R1"}},
        {"own lines", "5\r\nR5\r\n6\r\nR6\r\n", "NSNS", {"5", "R5", "6", "R6"}},
        {"rounded", "2.5,A\r\n-2.5,B", "NSNS", {"3", "A", "-3", "B"}},
        {"not a number", "X,A", "NS", {"0", "A"}},
    };
    for (const Case& c : cases) {
        MemorySource source(c.text.data(), c.text.size());
        ItemReader reader(source);
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            std::string got = c.reads[i] == 'N' ? std::to_string(reader.readInteger()) : reader.readString();
            EXPECT_EQ(got, c.expected[i]) << c.name << ", item " << i + 1;
        }
        EXPECT_TRUE(reader.atEnd()) << c.name;
    }
}

// A file that needs more than the bound to give its items is damaged: error
// 62 for the item that reaches past it, and for every read after.
TEST(ReadItem, AFileNeedingMoreThanTheBoundIsError62) {
    // "AB\r\n" takes the other 4 bytes, so the text with these NULs is exactly kMaxTextFileBytes
    // long.
    const std::string nuls(kMaxTextFileBytes - 4, '\0');
    struct Case {
        std::string name, text;
        bool fits;
    };
    const Case cases[] = {
        {"ends at the bound", "AB\r\n" + nuls, true},
        {"one byte past it", "AB\r\n" + nuls + "C", false},
        {"an item that reaches past it", "AB\r\n" + nuls + "CDEF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySource source(c.text.data(), c.text.size());
        ItemReader reader(source);
        EXPECT_EQ(reader.readString(), "AB");
        // The NULs are dropped but still count towards the bound, so what follows AB at exactly
        // the bound is one empty item.
        if (c.fits) {
            EXPECT_EQ(reader.readString(), "");
            EXPECT_TRUE(reader.atEnd());
            continue;
        }
        EXPECT_EQ(errorOf([&] { reader.readString(); }), kInputPastEnd);
        // Past the bound even the end test raises, where at an ordinary end it returns true.
        EXPECT_EQ(errorOf([&] { reader.atEnd(); }), kInputPastEnd);
        EXPECT_EQ(errorOf([&] { reader.readInteger(); }), kInputPastEnd);
    }
}

TEST(ReadItem, NumberItemsOutOfRangeAreError6) {
    // The first two lie one step outside the range -32768 to 32767; the third gets there through
    // its exponent.
    for (std::string text : {"32768,", "-32769,", "1E9 "}) {
        MemorySource source(text.data(), text.size());
        ItemReader reader(source);
        EXPECT_EQ(errorOf([&] { reader.readInteger(); }), kOverflow) << text;
    }
    // Both limits themselves are accepted, the second one ended by the end of the data instead of
    // a separator.
    std::string edge = "32767,-32768";
    MemorySource source(edge.data(), edge.size());
    ItemReader reader(source);
    EXPECT_EQ(reader.readInteger(), 32767);
    EXPECT_EQ(reader.readInteger(), -32768);
}

}  // namespace
}  // namespace ds
