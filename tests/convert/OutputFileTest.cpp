// The converter's output file: complete before it takes its name, and its
// name on the disk, the folder flushed, before the converter says it is done.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "support/ConvertTestSupport.h"

namespace ds::testing {
namespace {

bool haveStrace() { return std::system("strace -V > /dev/null 2>&1") == 0; }

// The system calls of one conversion, one a line.
std::string tracedConversion(const TempDrive& d, const std::string& options) {
    const std::string log = d.path("trace").string();
    // The leak checker of a sanitized build cannot run under strace.
    const std::string command =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -e trace=openat,fsync,rename,link -o '" + log +
        "' '" DOTSMITH_CONVERT "' " + options + " '" + d.path("IN.PIC").string() + "' '" + d.path("out.png").string() +
        "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(log);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ConvertOutputFile, TheFolderIsFlushedOnceTheOutputHasItsName) {
    if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
    for (const char* options : {"", "--force"}) {
        SCOPED_TRACE(options);
        TempDrive d;
        d.write("IN.PIC", pictureFile(noiseCanvas(3)));
        if (*options) d.write("out.png", "old");
        const std::string trace = tracedConversion(d, options);
        const std::size_t named = trace.find(*options ? "rename(" : "link(");
        ASSERT_NE(named, std::string::npos) << trace;
        // After it: the folder opened as a directory, then that descriptor synced.
        const std::string after = trace.substr(named);
        std::smatch open;
        ASSERT_TRUE(std::regex_search(after, open,
                                      std::regex("openat\\([^\\n]*\"" + d.path("IN.PIC").parent_path().string() +
                                                 "/?\"[^\\n]*O_DIRECTORY[^\\n]*= ([0-9]+)")))
            << after;
        EXPECT_NE(after.find("fsync(" + open[1].str() + ")", static_cast<std::size_t>(open.position(0))),
                  std::string::npos)
            << after;
    }
}

}  // namespace
}  // namespace ds::testing
