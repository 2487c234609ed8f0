/*
 * Feeds key scripts as text to the parser and compares the key events, or the line and token of
 * the KeyScriptError, with what is expected. Two tables drive parameterized tests, one of scripts
 * that parse and one of scripts that are refused. The tests after them use KeyScriptReader with
 * its feed and finish calls to show that cutting the text into pieces changes nothing, and then
 * try the limits, random scripts and the extras line.
 */
#include "host/KeyScript.h"
#include "host/PrintableText.h"

#include <gtest/gtest.h>

namespace ds {
namespace {

// An extended key has character 0 and is told apart by its scan code; a character key, as chr
// makes it, has scan code 0.
KeyEvent ext(int scan) { return KeyEvent{0, static_cast<std::uint8_t>(scan)}; }
KeyEvent chr(int ch) { return KeyEvent{static_cast<std::uint8_t>(ch), 0}; }

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its table.
struct GoodCase {
    const char* name;
    const char* script;
    std::vector<KeyEvent> keys;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// type. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.script)); }

class KeyScriptParses : public ::testing::TestWithParam<GoodCase> {};

TEST_P(KeyScriptParses, GivesTheKeysInOrder) {
    EXPECT_EQ(parseKeyScript(GetParam().script), GetParam().keys) << GetParam().script;
}

// A repeat applies to the whole token before it, so "AB"*2 gives A B A B and not A B B. Ctrl-PgUp
// is 0x84, apart from its neighbours at 0x73 to 0x77, and Ctrl-Break is the character 3. Empty
// quotes and an empty script are valid and give no keys.
INSTANTIATE_TEST_SUITE_P(
    Tokens, KeyScriptParses,
    ::testing::Values(
        GoodCase{"FunctionKeysWithEachShift",
                 "F1 F10 Shift-F1 Shift-F10 Ctrl-F1 Ctrl-F10 Alt-F1 Alt-F10",
                 {ext(0x3B), ext(0x44), ext(0x54), ext(0x5D), ext(0x5E), ext(0x67), ext(0x68), ext(0x71)}},
        GoodCase{"CursorPad",
                 "Up Down Left Right Home End PgUp PgDn Ins Del",
                 {ext(0x48), ext(0x50), ext(0x4B), ext(0x4D), ext(0x47), ext(0x4F), ext(0x49), ext(0x51), ext(0x52),
                  ext(0x53)}},
        GoodCase{"CtrlCursorPad",
                 "Ctrl-Left Ctrl-Right Ctrl-Home Ctrl-End Ctrl-PgUp Ctrl-PgDn",
                 {ext(0x73), ext(0x74), ext(0x77), ext(0x75), ext(0x84), ext(0x76)}},
        // The letters follow the rows of the keyboard, not the alphabet.
        GoodCase{"AltLettersByTheirPlace",
                 "Alt-Q Alt-P Alt-A Alt-L Alt-Z Alt-M Alt-E Alt-H Alt-C",
                 {ext(0x10), ext(0x19), ext(0x1E), ext(0x26), ext(0x2C), ext(0x32), ext(0x12), ext(0x23), ext(0x2E)}},
        GoodCase{"AltDigits", "Alt-1 Alt-9 Alt-0", {ext(0x78), ext(0x80), ext(0x81)}},
        GoodCase{"NamedCharacters",
                 "Enter Esc Tab Backspace Space Ctrl-A Ctrl-Z Ctrl-Break",
                 {chr(13), chr(27), chr(9), chr(8), chr(32), chr(1), chr(26), chr(3)}},
        GoodCase{"ChrCodes", "Chr-0 Chr-65 Chr-255", {chr(0), chr(65), chr(255)}},
        GoodCase{
            "NamesInAnyCase", "f1 ALT-h ctrl-pgup eNtEr chr-7", {ext(0x3B), ext(0x23), ext(0x84), chr(13), chr(7)}},
        GoodCase{"QuotedText", R"("Ab 1")", {chr('A'), chr('b'), chr(' '), chr('1')}},
        GoodCase{"QuotedEscapes", R"("a\"b\\c")", {chr('a'), chr('"'), chr('b'), chr('\\'), chr('c')}},
        GoodCase{"SemicolonInQuotesIsText",
                 R"("; not a comment" ; but this is "x")",
                 {chr(';'), chr(' '), chr('n'), chr('o'), chr('t'), chr(' '), chr('a'), chr(' '), chr('c'), chr('o'),
                  chr('m'), chr('m'), chr('e'), chr('n'), chr('t')}},
        // é and ─ in the character set
        GoodCase{"QuotedUtf8InTheCharacterSet", "\"\xC3\xA9\xE2\x94\x80\"", {chr(0x82), chr(0xC4)}},
        GoodCase{"EmptyQuotes", "\"\"", {}},
        GoodCase{"Repeats",
                 "Right*3 \"AB\"*2 Chr-9*1",
                 {ext(0x4D), ext(0x4D), ext(0x4D), chr('A'), chr('B'), chr('A'), chr('B'), chr(9)}},
        GoodCase{"CommentsBlanksAndLineEnds",
                 "F6;comment\r\n  \"y\"\t; more\n\n;only a comment\nEsc",
                 {ext(0x40), chr('y'), chr(27)}},
        GoodCase{"EmptyScript", "", {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Lines count from 1. The token is the piece of script the error must name, byte for byte.
struct BadCase {
    const char* name;
    const char* script;
    int line;
    const char* token;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.script)); }

class KeyScriptRefuses : public ::testing::TestWithParam<BadCase> {};

// A script that is accepted reaches FAIL, so a missing exception cannot pass unnoticed.
TEST_P(KeyScriptRefuses, NamesLineAndToken) {
    const BadCase& c = GetParam();
    try {
        parseKeyScript(c.script);
        FAIL() << "accepted: " << c.script;
    } catch (const KeyScriptError& e) {
        EXPECT_EQ(e.line, c.line) << c.script;
        EXPECT_EQ(e.token, c.token) << c.script;
        const std::string what = e.what();
        EXPECT_NE(what.find("line " + std::to_string(c.line)), std::string::npos) << what;
        // The token in the exception keeps the script's raw bytes, while the message is searched
        // for its printable form, which matters for cases such as the byte 0xFF.
        EXPECT_NE(what.find(printableText(c.token, 60)), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, KeyScriptRefuses,
    ::testing::Values(BadCase{"UnknownNameOnLine2", "F1\nF2 Foo F3", 2, "Foo"}, BadCase{"F11", "F11", 1, "F11"},
                      BadCase{"ShiftUp", "Shift-Up", 1, "Shift-Up"}, BadCase{"CtrlF6x", "Ctrl-F6x", 1, "Ctrl-F6x"},
                      BadCase{"AltEnter", "Alt-Enter", 1, "Alt-Enter"}, BadCase{"Chr256", "Chr-256", 1, "Chr-256"},
                      BadCase{"ChrWithoutCode", "Chr-", 1, "Chr-"}, BadCase{"ChrWithLetters", "Chr-1a", 1, "Chr-1a"},
                      BadCase{"UnclosedQuoteOnLine3", "\n\n  \"open text ; F1", 3, "\"open text ; F1"},
                      BadCase{"UnknownEscape", R"("a\nb")", 1, R"("a\nb")"},
                      BadCase{"EuroSignHasNoCode", "\"\xE2\x82\xAC\"", 1, "\"\xE2\x82\xAC\""},
                      BadCase{"ByteThatIsNoUtf8", "\"\xFF\"", 1, "\"\xFF\""},
                      BadCase{"TextAfterClosingQuote", "\"ab\"cd", 1, "\"ab\"cd"},
                      BadCase{"RepeatWithoutCount", "Right*", 1, "Right*"},
                      BadCase{"RepeatZero", "Right*0", 1, "Right*0"},
                      BadCase{"RepeatNotANumber", "Right*x", 1, "Right*x"},
                      BadCase{"RepeatWithALetter", "Right*3x", 1, "Right*3x"},
                      BadCase{"RepeatTooLongToRead", "Right*99999999999999999999", 1, "Right*99999999999999999999"},
                      BadCase{"RepeatApart", "Right *3", 1, "*3"},
                      BadCase{"TypoOnLine3AfterCrLf", "Up\r\nDown\r\nLeftt ; typo", 3, "Leftt"},
                      BadCase{"UnclosedQuoteEndsAtItsLine", "Up\r\n\"open\r\nDown", 2, "\"open"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// However the script is cut into pieces, the keys and the line of an error
// are those of the whole script.
TEST(KeyScript, FedInPiecesGivesWhatTheWholeGives) {
    const std::string script = "F6;comment\r\n  \"y z\"\t; more\n\n;only a comment\nRight*3 Esc\n\"ab\"";
    const std::vector<KeyEvent> whole = parseKeyScript(script);
    // Pieces of one byte split the line end pair, the quoted text and "Right*3" at every place.
    // The good script is 60 bytes long, so 64 hands it over whole, while the bad one of 70 bytes
    // is still cut in two.
    for (std::size_t piece : {1u, 2u, 7u, 64u}) {
        SCOPED_TRACE(piece);
        KeyScriptReader reader;
        for (std::size_t at = 0; at < script.size(); at += piece)
            reader.feed(std::string_view(script).substr(at, piece));
        // The last line has no newline, so its two keys can be complete only once finish is
        // called.
        EXPECT_EQ(reader.finish(), whole);

        KeyScriptReader bad;
        const std::string text = script + "\nUp Rihgt\n";
        try {
            // The error may come out of feed or out of finish, so both stand inside the try.
            for (std::size_t at = 0; at < text.size(); at += piece) bad.feed(std::string_view(text).substr(at, piece));
            bad.finish();
            FAIL() << "accepted";
        } catch (const KeyScriptError& e) {
            // The script has six lines, the blank one and the comment line counted, so the added
            // line is the seventh.
            EXPECT_EQ(e.line, 7);
            EXPECT_EQ(e.token, "Rihgt");
        }
    }
}

TEST(KeyScript, ALineLongerThanTheLimitIsRefusedAsALine) {
    // The three bytes left over are for "Up" and a carriage return, which brings the accepted line
    // to exactly the limit without its newline.
    const std::string fits(kMaxScriptLineBytes - 3, ' ');
    EXPECT_EQ(parseKeyScript("Up\n" + fits + "Up\r\n").size(), 2u);
    // The second size hands over the text in one piece and the first in many, so the limit must
    // hold both for a line that arrives whole and for one that grows from feed to feed.
    for (std::size_t piece : {std::size_t{1000}, kMaxScriptLineBytes * 2}) {
        KeyScriptReader reader;
        // The second line is four bytes over the limit: "Up Down" is 7 bytes where 3 would fit.
        const std::string text = "Up\n" + fits + "Up Down\n";
        try {
            for (std::size_t at = 0; at < text.size(); at += piece)
                reader.feed(std::string_view(text).substr(at, piece));
            reader.finish();
            FAIL() << "accepted";
        } catch (const KeyScriptError& e) {
            EXPECT_EQ(e.line, 2);
            // The line is refused as a whole, so there is no single token to name.
            EXPECT_EQ(e.token, "");
        }
    }
}

TEST(KeyScript, RepeatsUpToTheLimit) {
    const auto keys = parseKeyScript("Up*" + std::to_string(kMaxKeyRepeat));
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(kMaxKeyRepeat));
    // The limit itself is allowed; one more is the first count refused.
    EXPECT_THROW(parseKeyScript("Up*" + std::to_string(kMaxKeyRepeat + 1)), KeyScriptError);
}

}  // namespace
}  // namespace ds

namespace ds {
namespace {

// Scripts stitched at random from pieces of tokens, bad bytes included: the
// parser either gives keys or a KeyScriptError naming a line of the script.
TEST(KeyScript, RandomScriptsGiveKeysOrANamedError) {
    // The two bytes of é are separate pieces, so they form a character only when they happen to
    // meet. "639 " carries its own blank, which lets a Point with numbers come about.
    const char* pieces[] = {"F1", "Shift-", "Ctrl-", "Alt-", "Chr-", "2",     "55", "*",
                            "\"", "\\",     ";",     " ",    "\n",   "\r",    "\t", "Up",
                            "x",  "\xC3",   "\xA9",  "\xFF", "PgDn", "Point", "-",  "639 "};
    // The seed is fixed, so every run tries the same scripts and a failure can be repeated.
    std::uint32_t seed = 12345;
    // A linear congruential generator that relies on unsigned arithmetic wrapping at 32 bits. The
    // result is taken from bits 16 to 30 because the low bits of such a generator repeat after
    // short cycles.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 20000; ++round) {
        std::string script;
        const int n = static_cast<int>(next() % 12);
        for (int i = 0; i < n; ++i) script += pieces[next() % std::size(pieces)];
        // One more than the number of newlines, as the text after the last newline is a line too.
        int lines = 1;
        for (char c : script) lines += c == '\n';
        try {
            // Only KeyScriptError is caught, so an exception of another type fails the test.
            parseKeyScript(script);
        } catch (const KeyScriptError& e) {
            ASSERT_GE(e.line, 1) << ::testing::PrintToString(script);
            ASSERT_LE(e.line, lines) << ::testing::PrintToString(script);
            ASSERT_FALSE(e.token.empty()) << ::testing::PrintToString(script);
            // The token must occur in the script as it stands, so an error about a Point of
            // several words has to keep the script's own spacing.
            ASSERT_NE(script.find(e.token), std::string::npos) << ::testing::PrintToString(script);
        }
    }
}

}  // namespace
}  // namespace ds

namespace ds {
namespace {

// Only a first line of exactly the mark turns the extras on; the keys are
// those of the script without it either way.
TEST(KeyScript, TheExtrasLineCountsOnlyAsTheFirstLine) {
    // Blanks and a carriage return after the mark are allowed. The mark does not count behind a
    // key, on the second line or with another letter joined to it.
    const struct {
        const char* script;
        bool extras;
    } cases[] = {
        {";! extras\nF1\n", true}, {";! extras  \r\nF1", true},
        {"F1 ;! extras\n", false}, {"; DOTSMITH\n;! extras\nF1", false},
        {";! extrasx\nF1", false}, {"F1", false},
    };
    for (const auto& c : cases) {
        KeyScriptReader reader;
        reader.feed(c.script);
        // The mark begins with a semicolon, so it reads as a comment whether it counts or not, and
        // F1 is the one key in each case.
        EXPECT_EQ(reader.finish(), (std::vector<KeyEvent>{KeyEvent{0, 0x3B}})) << c.script;
        EXPECT_EQ(reader.extras(), c.extras) << c.script;
    }
}

}  // namespace
}  // namespace ds
