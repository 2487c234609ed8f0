// A picture save killed at a random moment, by SIGKILL, on the real file
// system: the picture is then the old one or a new complete one, never torn.
// DOTSMITH_DRILL_KILLS sets the number of kills.
#include <gtest/gtest.h>
#include <algorithm>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "disk/PictureImage.h"
#include "disk/ScratchFiles.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSaves = 20;
const std::string kStart = "Space \"KILL\" Enter \"N\" Enter Enter Esc\n";

// Each pass inverts the drawing area and saves, so the saves alternate
// between two pages.
std::string saveScript(int saves) {
    std::string s = kStart;
    for (int i = 0; i < saves; ++i) s += "Ctrl-F10 F2 \"N\" \"Y\"\n";
    return s;
}

std::string asText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Starts the replay on the drive; returns its process id.
pid_t startReplay(const TempDrive& drive, const std::string& keysFile) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(DOTSMITH_REPLAY, DOTSMITH_REPLAY, "--keys", keysFile.c_str(), "--drive", drive.dir().c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// Runs the replay to its end; returns its exit status.
int runReplay(const TempDrive& drive, const std::string& keysFile) {
    int status = 0;
    ::waitpid(startReplay(drive, keysFile), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

TEST(KillDrill, ASaveKilledAtAnyMomentLeavesTheOldPictureOrANewCompleteOne) {
    HelpDrive drive;
    TempDrive scripts;
    Canvas old;
    for (std::size_t i = 0; i < old.bytes.size(); ++i) old.bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
    const auto oldBytes = pictureFileBytes(old);
    const std::string oldFile(oldBytes.begin(), oldBytes.end());

    // The pictures the saves write, from runs that are not cut short.
    std::set<std::string> allowed{oldFile};
    for (int saves = 1; saves <= 2; ++saves) {
        scripts.write("ref.keys", saveScript(saves));
        drive.write("KILL.PIC", oldFile);
        ASSERT_EQ(runReplay(drive, scripts.path("ref.keys").string()), 0);
        const std::string saved = asText(drive.read("KILL.PIC"));
        ASSERT_EQ(saved.size(), kPictureFileBytes);
        ASSERT_NE(saved, oldFile);
        allowed.insert(saved);
    }
    ASSERT_EQ(allowed.size(), 3u);

    scripts.write("kill.keys", saveScript(kSaves));
    drive.write("KILL.PIC", oldFile);
    // The shortest of a few whole runs, so that a slow first run on a busy
    // machine does not put most kills after the end.
    long whole = 0;
    for (int run = 0; run < 3; ++run) {
        drive.write("KILL.PIC", oldFile);
        const auto start = Clock::now();
        ASSERT_EQ(runReplay(drive, scripts.path("kill.keys").string()), 0);
        const long took =
            static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        whole = run == 0 ? took : std::min(whole, took);
    }

    const long kills = envNumber("DOTSMITH_DRILL_KILLS", 200);
    std::mt19937 random(20261222);
    long killedRunning = 0, oldFound = 0, newFound = 0, torn = 0, leftovers = 0;
    // A busy machine starts the program late and runs it fast between
    // delays: a kill that finds it ended narrows the window, and the drill
    // goes on (up to four times as long) until enough kills landed mid-run.
    long window = whole, tries = 0;
    for (long k = 0; k < kills || (killedRunning <= kills / 4 && k < 4 * kills); ++k) {
        ++tries;
        drive.write("KILL.PIC", oldFile);
        const pid_t pid = startReplay(drive, scripts.path("kill.keys").string());
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long>(0, window)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status))
            ++killedRunning;
        else
            window = std::max(window * 3 / 4, 1000L);

        const std::string now = asText(drive.read("KILL.PIC"));
        if (!allowed.count(now)) {
            ++torn;
            ADD_FAILURE() << "kill " << k << ": KILL.PIC is " << now.size() << " bytes and none of the pictures saved";
        }
        (now == oldFile ? oldFound : newFound) += 1;
        // What a killed save leaves is its own hidden scratch file, never the
        // picture; the next run's start clears it away.
        const std::string mine = ".KILL.PIC." + std::string(kScratchMarker) + std::to_string(pid) + "-";
        for (const std::string& name : drive.entries())
            if (name.rfind(mine, 0) == 0) ++leftovers;
    }
    // What the last kill left goes at the next start.
    long leftAtTheEnd = 0;
    for (const std::string& name : drive.entries()) leftAtTheEnd += name.rfind(".KILL.PIC.", 0) == 0;
    scripts.write("start.keys", kStart);
    ASSERT_EQ(runReplay(drive, scripts.path("start.keys").string()), 0);
    long leftAfterStart = 0;
    for (const std::string& name : drive.entries()) leftAfterStart += name.rfind(".KILL.PIC.", 0) == 0;
    std::printf(
        "kill drill: %ld kills (%ld while the program ran; a whole run takes %ld us), picture "
        "afterwards: %ld old, %ld new complete, %ld torn; %ld scratch files of killed saves found "
        "after the kills, %ld after the next start\n",
        tries, killedRunning, whole, oldFound, newFound, torn, leftovers, leftAfterStart);
    EXPECT_EQ(leftAfterStart, 0) << leftAtTheEnd << " were there before it";
    EXPECT_EQ(torn, 0);
    // Most kills land while the program runs; how many depends on the load.
    EXPECT_GT(killedRunning, kills / 4);
}

}  // namespace
}  // namespace ds::testing
