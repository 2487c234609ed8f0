// Replay outputs on a disk that fills up, made real with a limit on the size
// of any file the replay writes (RLIMIT_FSIZE, a write past it fails as a
// full disk's does): the output that does not fit fails with status 1, and
// what stood under its name before is still there, byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/ReplayRun.h"

namespace ds::testing {
namespace {

namespace fs = std::filesystem;

// Runs the replay in `dir` with no file allowed past `maxFileBytes`; gives
// its exit status, its standard error in `err`.
int runWithFileLimit(const ReplayDir& dir, std::vector<std::string> args, rlim_t maxFileBytes, std::string& err) {
    args.insert(args.begin(), DOTSMITH_REPLAY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string errPath = dir.path("stderr.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errFd < 0 || ::dup2(errFd, 2) < 0 || ::chdir(dir.dir().c_str()) != 0) ::_exit(120);
        // Ignored, the signal leaves the write to fail with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxFileBytes, maxFileBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(121);
        ::execv(argv[0], argv.data());
        ::_exit(122);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    err = dir.text("stderr.txt");
    fs::remove(dir.path("stderr.txt"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An earlier output that a new one must not destroy.
const std::string kEarlier = "the earlier output\n";

// The largest new file each output can make past a limit of 200 bytes: the
// state is the smallest output, some 300 bytes.
constexpr rlim_t kLimit = 200;

const char* const kOutputs[] = {"--canvas", "--screen", "--screen-4x3", "--movie", "--text", "--state"};

TEST(ReplayFullDisk, AnOutputThatDoesNotFitKeepsTheFileThatWasThere) {
    for (const char* output : kOutputs) {
        SCOPED_TRACE(output);
        ReplayDir dir;
        dir.write("k.keys", "Space Enter\n");
        dir.write("out", kEarlier);
        std::string err;
        EXPECT_EQ(runWithFileLimit(dir, {"--keys", "k.keys", output, "out"}, kLimit, err), 1);
        EXPECT_EQ(err, "dotsmith-replay: cannot write 'out'\n");
        EXPECT_EQ(dir.text("out"), kEarlier);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"k.keys", "out"})) << "a scratch file was left";
    }
}

TEST(ReplayFullDisk, AnOutputThatDoesNotFitLeavesNoFileUnderItsName) {
    for (const char* output : kOutputs) {
        SCOPED_TRACE(output);
        ReplayDir dir;
        dir.write("k.keys", "Space Enter\n");
        std::string err;
        EXPECT_EQ(runWithFileLimit(dir, {"--keys", "k.keys", output, "out"}, kLimit, err), 1);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"k.keys"});
    }
}

// Through a link the file it names is replaced whole, in its own directory:
// the link stays, and on a full disk so does the old file.
TEST(ReplayFullDisk, ThroughALinkTheFileItNamesIsReplacedOrKept) {
    for (const char* output : kOutputs) {
        SCOPED_TRACE(output);
        ReplayDir dir;
        TempDrive elsewhere;
        dir.write("k.keys", "Space Enter\n");
        elsewhere.write("real", kEarlier);
        fs::create_symlink(elsewhere.path("real"), dir.path("out"));
        std::string err;
        EXPECT_EQ(runWithFileLimit(dir, {"--keys", "k.keys", output, "out"}, kLimit, err), 1);
        EXPECT_TRUE(fs::is_symlink(dir.path("out")));
        EXPECT_EQ(elsewhere.text("real"), kEarlier);
        EXPECT_EQ(elsewhere.entries(), std::vector<std::string>{"real"});

        EXPECT_EQ(runWithFileLimit(dir, {"--keys", "k.keys", output, "out"}, RLIM_INFINITY, err), 0) << err;
        EXPECT_TRUE(fs::is_symlink(dir.path("out")));
        EXPECT_NE(elsewhere.text("real"), kEarlier);
        EXPECT_EQ(elsewhere.entries(), std::vector<std::string>{"real"});
    }
}

}  // namespace
}  // namespace ds::testing
