// Key scripts kept as fixtures because they once broke the parser.
#include <gtest/gtest.h>

#include <string>

#include "host/KeyScript.h"
#include "support/FileBytes.h"

namespace ds {
namespace {

std::string fixture(const std::string& name) {
    return testing::readFile(std::string(DOTSMITH_FIXTURES_DIR) + "/keyscripts/" + name);
}

TEST(KeyScriptFixture, RepeatsPastTheScriptLimitAreRefusedAtTheTokenThatCrossesIt) {
    const std::string script = fixture("twenty-million-keys.keys");
    ASSERT_FALSE(script.empty());
    try {
        (void)parseKeyScript(script);
        FAIL() << "a script of twenty million keys was read";
    } catch (const KeyScriptError& e) {
        EXPECT_EQ(e.line, 4);
        EXPECT_EQ(e.token, "Down*10000000");
    }
    // Up to the limit is still fine.
    EXPECT_EQ(parseKeyScript("Up*9999999 Down").size(), static_cast<std::size_t>(kMaxScriptKeys));
}

}  // namespace
}  // namespace ds
