/*
 * Follows the Point token, which carries a pointer position through a key script, from reading and
 * writing it to a recording and a whole program run. A point travels as a KeyEvent made by
 * pointEvent, so it keeps its place among the ordinary keys. The page runs from 0 0 to 639 199,
 * and a point outside it can be neither read nor written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/KeyNames.h"
#include "host/KeyRecorder.h"
#include "host/KeyScript.h"
#include "support/FileTestDrive.h"
#include "support/RunScript.h"

namespace ds {
namespace {

KeyEvent at(int x, int y) { return pointEvent(Point{x, y}); }
KeyEvent ext(int scan) { return KeyEvent{0, static_cast<std::uint8_t>(scan)}; }

TEST(PointToken, ReadsTheNameAndTwoNumbersAmongKeys) {
    // The name is read in any case, several blanks or a tab may part the words, and a plus sign
    // before a number is accepted.
    EXPECT_EQ(parseKeyScript("Point 0 0 point 639 199\tPOINT  12 +7 ; corners\nUp Point 5 6 Right"),
              (std::vector<KeyEvent>{at(0, 0), at(639, 199), at(12, 7), ext(0x48), at(5, 6), ext(0x4D)}));
}

TEST(PointToken, IsWrittenAsItIsReadAndOnlyOnThePage) {
    for (const KeyEvent k : {at(0, 0), at(639, 199), at(320, 100), at(7, 191)}) {
        const auto token = tokenForKey(k);
        ASSERT_TRUE(token);
        EXPECT_EQ(parseKeyScript(*token), std::vector<KeyEvent>{k}) << *token;
    }
    EXPECT_EQ(tokenForKey(at(320, 100)), "Point 320 100");
    // An event can hold a point just off any of the four edges, so the writer has to check the
    // range itself.
    for (const KeyEvent k : {at(640, 0), at(0, 200), at(-1, 5), at(5, -1)}) EXPECT_FALSE(tokenForKey(k));
}

struct BadPoint {
    const char* script;
    const char* token;
};

// A point that cannot be read names itself, all its words, and runs nothing.
TEST(PointToken, RefusesWhatIsNoPointOnThePage) {
    // The named token ends at the first word that cannot be used, so "Point x 5" is reported as
    // "Point x". A comment or a line end does not supply the missing number: "Point 5" with 6 on
    // the next line is still incomplete.
    const BadPoint cases[] = {
        {"Point 99999 -5", "Point 99999 -5"},
        {"Point 640 0", "Point 640 0"},
        {"Point 0 200", "Point 0 200"},
        {"Point -1 0", "Point -1 0"},
        {"Point 99999999999999999999999 1", "Point 99999999999999999999999 1"},
        {"Up Point 5", "Point 5"},
        {"Point", "Point"},
        {"Point 5 ; Y is missing", "Point 5"},
        {"Point x 5", "Point x"},
        {"Point 5 6x", "Point 5 6x"},
        {"Point 5 6*3", "Point 5 6*3"},
        {"Point*2 1 1", "Point*2"},
        {"Point 1 - 2", "Point 1 -"},
        {"Point 5\n6", "Point 5"},
    };
    for (const BadPoint& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            parseKeyScript(c.script);
            ADD_FAILURE() << "accepted";
        } catch (const KeyScriptError& e) {
            EXPECT_EQ(e.line, 1);
            EXPECT_EQ(e.token, c.token);
        }
    }
}

// A session's pointer goes into its recording among the keys, and the
// recording plays it back where it was.
TEST(PointToken, IsRecordedAndReplaysAsRecorded) {
    testing::TempDrive drive;
    const std::vector<KeyEvent> session = {ext(0x4D), at(320, 100), at(321, 101), KeyEvent{'y', 0}, at(0, 199)};
    std::string problem;
    {
        auto recorder = KeyRecorder::start(drive.path("s.keys").string(), "1.0", 1700000000, problem, {.extras = true});
        ASSERT_TRUE(recorder) << problem;
        for (const KeyEvent& k : session) ASSERT_TRUE(recorder->record(k));
    }
    std::ifstream in(drive.path("s.keys"));
    std::ostringstream text;
    text << in.rdbuf();
    // The points stand on one line with the keys around them, in the order they were recorded.
    EXPECT_NE(text.str().find("Right Point 320 100 Point 321 101 \"y\" Point 0 199"), std::string::npos) << text.str();
    EXPECT_EQ(parseKeyScript(text.str()), session);
}

TEST(PointToken, MovesTheCursorOfAWholeRunOnlyWithTheExtras) {
    for (const bool extras : {false, true}) {
        SCOPED_TRACE(extras);
        testing::HelpDrive drive;
        testing::ScriptRun run(testing::afterStartup("Point 123 45 Point 200 199"), drive.dir());
        run.run(false, extras);
        // Of the two points the later one decides. Its y of 199 is on the page but ends as 191,
        // the lowest row the cursor takes here; without the extras the cursor stays at 0, 0.
        EXPECT_EQ(run.state().cursor, extras ? (Point{200, 191}) : (Point{0, 0}));
    }
}

}  // namespace
}  // namespace ds
