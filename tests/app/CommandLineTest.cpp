// The conventions every program keeps on its command line: --help and
// --version answer on standard output with status 0; a wrong option gets
// the usage on standard error and status 2.
#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace ds::testing {
namespace {

TEST(CommandLine, HelpVersionAndWrongOptionsOnEveryProgram) {
    for (const Program& program : allPrograms()) {
        SCOPED_TRACE(program.name);
        const ProgramRun help = runProgram(program, "--help");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind("usage: " + program.name + " ", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("\nExit status:\n"), std::string::npos) << help.out;

        const ProgramRun version = runProgram(program, "--version");
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, program.name + " " DOTSMITH_EXPECTED_VERSION "\n");
        EXPECT_EQ(version.err, "");

        for (const char* wrong : {"--no-such-option", "-x"}) {
            const ProgramRun refused = runProgram(program, wrong);
            EXPECT_EQ(refused.status, 2) << wrong;
            EXPECT_EQ(refused.out, "") << wrong;
            EXPECT_NE(refused.err.find("usage: " + program.name + " "), std::string::npos) << refused.err;
            // The usage is the start of the help.
            const std::string usage = refused.err.substr(refused.err.find("usage: "));
            EXPECT_EQ(help.out.rfind(usage, 0), 0u) << usage;
        }
    }
}

}  // namespace
}  // namespace ds::testing
