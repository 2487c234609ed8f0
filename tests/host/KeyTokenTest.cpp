/*
 * Turns key events into script tokens with tokenForKey and checks them from two sides. Every key
 * in the receivable set must come back from the parser as itself, and chosen keys must get an
 * exact spelling. A code that no key gives must have no token.
 */
#include <gtest/gtest.h>

#include "host/KeyNames.h"
#include "host/KeyScript.h"
#include "host/ReceivableKeys.h"

namespace ds {
namespace {

KeyEvent ext(int scan) { return KeyEvent{0, static_cast<std::uint8_t>(scan)}; }
KeyEvent chr(int ch) { return KeyEvent{static_cast<std::uint8_t>(ch), 0}; }

// Each key the program can receive is written as one token that reads back
// as that key alone, in plain printable text.
TEST(KeyToken, EveryReceivableKeyReadsBackAsItself) {
    const auto keys = testing::receivableKeys();
    // Character keys alone can make at most 256 different events, so a set of more than 315 must
    // hold extended keys as well.
    ASSERT_GT(keys.size(), 255u + 60u) << "the keyboard's extended keys are in the set";
    for (const KeyEvent& k : keys) {
        const auto token = tokenForKey(k);
        ASSERT_TRUE(token) << "no token for " << int(k.ch) << "/" << int(k.scan);
        // Going through the bytes as unsigned keeps UTF-8 bytes above 127 from comparing as
        // negative. A blank inside a token would split it in two when read.
        for (unsigned char c : *token) ASSERT_GT(c, ' ') << *token;
        EXPECT_EQ(parseKeyScript(*token), std::vector<KeyEvent>{k}) << *token;
    }
}

struct Spelling {
    KeyEvent key;
    const char* token;
};

// Where several tokens give one key, the recording uses the one a person
// would write.
TEST(KeyToken, WritesTheUsualName) {
    // Code 3 can also be written Ctrl-Break, and "Chr-13" is another way to write Enter. Quotes
    // and backslashes are escaped inside the quotes, while codes 28 and 127 fall back to the Chr
    // form.
    const Spelling cases[] = {{chr(13), "Enter"},
                              {chr(9), "Tab"},
                              {chr(8), "Backspace"},
                              {chr(27), "Esc"},
                              {chr(32), "Space"},
                              {chr(3), "Ctrl-C"},
                              {chr(1), "Ctrl-A"},
                              {chr('a'), "\"a\""},
                              {chr('A'), "\"A\""},
                              {chr('"'), "\"\\\"\""},
                              {chr('\\'), "\"\\\\\""},
                              {chr(';'), "\";\""},
                              {chr(0x82), "\"\xC3\xA9\""},  // é
                              {chr(127), "Chr-127"},
                              {chr(28), "Chr-28"},
                              {chr(10), "Ctrl-J"},
                              {ext(0x3B), "F1"},
                              {ext(0x71), "Alt-F10"},
                              {ext(0x84), "Ctrl-PgUp"},
                              {ext(0x10), "Alt-Q"},
                              {ext(0x81), "Alt-0"},
                              {ext(0x0F), "Shift-Tab"},
                              {ext(0x82), "Alt-Minus"},
                              {ext(0x83), "Alt-Equals"},
                              {ext(0x03), "Ctrl-@"},
                              {ext(kCloseRequestScan), "Close"}};
    for (const Spelling& c : cases) EXPECT_EQ(tokenForKey(c.key), c.token) << c.token;
}

TEST(KeyToken, AnExtendedCodeNoKeyGivesHasNoToken) {
    EXPECT_FALSE(tokenForKey(ext(0x01)));
    EXPECT_FALSE(tokenForKey(ext(0xFE)));
}

}  // namespace
}  // namespace ds
