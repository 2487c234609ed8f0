// What the replay does with a key script it cannot read: it runs nothing,
// exits 2 and says why, in printable text.
#include <gtest/gtest.h>

#include <string>

#include "host/Cp437.h"
#include "support/ReplayRun.h"

namespace ds {
namespace {

using testing::ReplayDir;

// True when the text is UTF-8 with no control character but the line end.
bool printable(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = decodeUtf8(text, pos);
        if (!cp || (*cp < 0x20 && *cp != U'\n') || (*cp >= 0x7F && *cp < 0xA0)) return false;
    }
    return true;
}

TEST(ReplayInput, AScriptThatCannotBeReadIsRefusedWithTheReason) {
    struct Case {
        const char* args;
        const char* reason;
    } cases[] = {
        {"--keys missing.txt", "No such file or directory"},
        {"--keys somedir", "Is a directory"},
        {"--keys - <&-", "standard input is closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        ReplayDir dir;
        std::filesystem::create_directory(dir.path("somedir"));
        std::string err;
        EXPECT_EQ(dir.run(std::string(c.args) + " --state s.json", &err), 2);
        EXPECT_NE(err.find("cannot read key script"), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_FALSE(dir.exists("s.json")) << "nothing ran";
    }
}

// Random bytes, a NUL, escape sequences and a line far too long: the
// message names the line without a raw byte of the script.
TEST(ReplayInput, GarbageIsReportedInPrintableText) {
    std::string noise;
    std::uint32_t seed = 7;
    for (int i = 0; i < 4000; ++i) noise += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    const struct Case {
        const char* name;
        std::string script;
        const char* says;
    } cases[] = {
        {"random bytes", "Space\n" + noise, "line 2"},
        {"terminal escapes", "Space \x1b[2J\x1b[31m\x07\n", "line 1: unknown key '\\x1b[2J\\x1b[31m\\x07'"},
        {"a NUL byte", std::string("F1 F\0002\n", 8), "line 1: unknown key 'F\\x002'"},
        {"a bad UTF-8 byte in text", "\"\xC3(\"\n", "line 1"},
        {"a line longer than a line may be", std::string(100000, 'x') + "\n", "line 1: line longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayDir dir;
        dir.write("k.keys", c.script);
        std::string err;
        EXPECT_EQ(dir.run("--keys k.keys --state s.json", &err), 2);
        EXPECT_TRUE(printable(err)) << ::testing::PrintToString(err);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_LT(err.size(), 300u) << "the token is shown cut short";
        EXPECT_FALSE(dir.exists("s.json"));
    }
}

// 150 MB of comments and then the keys, through a pipe, with the replay's
// memory limited to 100 MB: the script is read a line at a time, and the
// keys after the comments are all run.
TEST(ReplayInput, AScriptFarLargerThanItsMemoryIsReadWhole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#else
    ReplayDir dir;
    dir.write("tail.keys", "\nSpace Enter \"N\" Enter Enter Esc Right*5\n");
    std::string err;
    EXPECT_EQ(dir.runFed("yes '; a comment line' | head -c 150000000; cat tail.keys", "--keys - --state s.json", &err,
                         100000),
              0)
        << err;
    EXPECT_NE(dir.text("s.json").find("\"cursor\": [5, 0]"), std::string::npos) << dir.text("s.json");
#endif
}

}  // namespace
}  // namespace ds
