// An allocation that fails anywhere in the program, while it runs the keys
// of a scenario, never ends it without the rescue picture: each allocation
// made after the scenario's first keys is made to fail in turn, and each
// run must either go on or end with the final screen and the drawing saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "allocation/FailingAllocator.h"
#include "disk/PictureImage.h"
#include "host/KeyScript.h"
#include "host/headless/HeadlessHost.h"
#include "program/Program.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

// The headless host, arming the failure when it hands out key number
// `armAt`. Once the allocation has failed it gives no more keys, so that the
// run stops at the first wait after the failure.
class ArmingHost final : public Host {
public:
    ArmingHost(std::vector<KeyEvent> keys, std::size_t armAt, long failAt)
        : inner_(std::move(keys)), armAt_(armAt), failAt_(failAt) {}

    std::optional<KeyEvent> pollKey() override { return armed(nextKey()); }
    KeyEvent waitKey() override { return *armed(nextKey()); }
    void present(const DisplayState& d) override { inner_.present(d); }
    void startTone(int hz, int ms) override { inner_.startTone(hz, ms); }
    double nowMs() override { return inner_.nowMs(); }
    void sleepUntilMs(double t) override { inner_.sleepUntilMs(t); }

private:
    KeyEvent nextKey() {
        if (failAt_ > 0 && allocation::hasFailed()) throw NoMoreKeys{};
        return inner_.waitKey();
    }
    std::optional<KeyEvent> armed(std::optional<KeyEvent> k) {
        if (k && inner_.keysTaken() == armAt_) {
            allocation::resetCount();
            allocation::failNth(failAt_);
        }
        return k;
    }
    HeadlessHost inner_;
    std::size_t armAt_;
    long failAt_;
};

struct Scenario {
    const char* name;
    std::string before;  // keys after start-up, before the failure is armed
    std::string armed;   // the keys during which an allocation fails
};

// A line from (0, 0) to (20, 10) is drawn first: the drawing to rescue.
const std::string kDrawing = "Right*20 Down*10 F10 \"1\" ";

const Scenario kScenarios[] = {
    {"lettering with a font from its file", kDrawing, "Alt-T \"1\" Enter \"1\" \"Ab\" Backspace \"0\" Esc"},
    {"help pages, paged", kDrawing, "Alt-H \"+\" \"-\" Esc Right"},
    {"help from the dot-by-dot mode", kDrawing + "Alt-G ", "Alt-H Esc Right Esc"},
    {"a pattern saved and loaded", kDrawing + "F9 Left*5 Up*5 Alt-S Right*5 Down*5 Alt-F ",
     "Ctrl-F4 \"P/\" Ctrl-F3 \"P/\" Alt-P"},
    {"a picture saved and loaded", kDrawing, "F2 \"N\" \"N\" Ctrl-F1 \"DEFAULT/\""},
};

struct Outcome {
    bool escaped = false;  // an exception left the program
    long allocations = 0;  // made after the failure was armed
    std::string errorRow, rescueRow;
    bool rescued = false;  // RESCUE01.PIC holds the drawing
};

Outcome runScenario(const Scenario& s, long failAt) {
    HelpDrive drive;
    std::filesystem::copy_file(std::filesystem::path(DOTSMITH_DATA_DIR) / "DSMF-1.FNT", drive.path("DSMF-1.FNT"));
    std::vector<KeyEvent> keys = parseKeyScript(afterStartup(s.before));
    const std::size_t armAt = keys.size() + 1;
    const std::vector<KeyEvent> armed = parseKeyScript(s.armed);
    keys.insert(keys.end(), armed.begin(), armed.end());

    Outcome o;
    auto host = std::make_unique<ArmingHost>(std::move(keys), armAt, failAt);
    auto machine = std::make_unique<Machine>(*host);
    auto editor = std::make_unique<Editor>(*machine);
    machine->fileSystem.setDriveDirectory(drive.dir());
    try {
        runProgram(*editor, ProgramOptions{});
    } catch (...) {
        o.escaped = true;
    }
    allocation::failNth(0);
    o.allocations = allocation::made();
    if (!machine->onGraphics()) {
        o.errorRow = trimmed(textRowOf(machine->display, 12));
        o.rescueRow = trimmed(textRowOf(machine->display, 13));
    }
    if (drive.exists("RESCUE01.PIC")) {
        const Bytes file = drive.read("RESCUE01.PIC");
        o.rescued = file.size() == kPictureFileBytes &&
                    (file[kImageHeaderBytes + Canvas::byteOffset(10, 5)] & Canvas::bitMask(10)) != 0;
    }
    return o;
}

// Every allocation up to 400, then 200 more spread over the rest.
std::vector<long> allocationsToFail(long total) {
    std::vector<long> n;
    for (long i = 1; i <= std::min(total, 400L); ++i) n.push_back(i);
    for (long i = 401; i <= total; i += std::max(1L, (total - 400) / 200)) n.push_back(i);
    return n;
}

TEST(AllocationFailure, NeverEndsTheProgramWithoutTheRescuePicture) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        const Outcome clean = runScenario(s, 0);
        ASSERT_FALSE(clean.escaped);
        ASSERT_EQ(clean.errorRow, "") << "the scenario runs without a failure";
        ASSERT_GT(clean.allocations, 0);
        long ended = 0, wentOn = 0;
        for (long n : allocationsToFail(clean.allocations)) {
            const Outcome o = runScenario(s, n);
            ASSERT_FALSE(o.escaped) << "allocation " << n;
            if (o.errorRow.rfind("ERROR", 0) == 0) {
                ++ended;
                ASSERT_EQ(o.errorRow.substr(0, 9), "ERROR 7  ") << "allocation " << n;
                ASSERT_EQ(o.rescueRow, "YOUR DRAWING IS SAVED AS RESCUE01.PIC") << "allocation " << n;
                ASSERT_TRUE(o.rescued) << "allocation " << n;
            } else {
                ++wentOn;
                ASSERT_FALSE(o.rescued) << "allocation " << n;
            }
        }
        std::printf("%s: %ld allocations, %ld failures tried: %ld ended with the rescue picture, %ld went on\n", s.name,
                    clean.allocations, ended + wentOn, ended, wentOn);
    }
}

}  // namespace
}  // namespace ds::testing
