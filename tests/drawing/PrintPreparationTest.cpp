#include <gtest/gtest.h>

#include "support/RunScript.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

const std::string kFirstPrompt = "Alt H > HELP   Esc > ABORT   any key continue";
const std::string kSecondPrompt = "READY  PRINTER  AND  PRESS  ENTER            ";

// A small drawing, the cursor on a lit pixel of it, waiting in the main loop.
void drawBox(ToolSession& s) {
    s.moveBy(20, 10).press(scan::F9).moveBy(10, 5).press(scan::F4).type("1");
    s.run();
}

bool dotShown(ToolSession& s) { return s.canvas().pixel(s.cursor().x, s.cursor().y) == false; }

TEST(PrintPreparation, EveryPathEndsWithTheDotAndTheRowRestored) {
    // Keys after Ctrl-F2 that leave it: Esc at the first prompt, Esc at the
    // second, and the whole dump with any keys.
    for (const char* keys : {"\x1b", "x\x1b", "\r\r ", "a  "}) {
        SCOPED_TRACE(keys);
        ToolSession s;
        drawBox(s);
        const Canvas before = s.canvas();
        s.press(scan::CtrlF2).type(keys);
        s.run(Resume::PollKey);
        EXPECT_EQ(s.canvas().bytes, before.bytes);
        EXPECT_EQ(s.statusRow().substr(0, 25), statusLegendText() + "   ");
        EXPECT_EQ(s.rightZone(), "X 30 Y 15 | 1");
        // The loop takes the next key at once: a move works normally.
        s.press(scan::Left);
        s.run(Resume::PollKey);
        EXPECT_EQ(s.cursor(), (Point{29, 15}));
    }
}

TEST(PrintPreparation, PromptsAndTheCleanScreen) {
    struct Case {
        std::vector<std::uint8_t> scans;  // extended keys after Ctrl-F2
        const char* keys;                 // then these characters
        std::string rowStart;             // what the StatusRow then shows
        bool dot;
    } cases[] = {
        {{}, "", kFirstPrompt, true},
        {{scan::Left}, "", kSecondPrompt, false},  // an arrow key is a go-ahead
        {{}, "q", kSecondPrompt, false},
        {{}, "q ", std::string(80, ' '), false},  // any key, not only Enter
        {{}, "q\r", std::string(80, ' '), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowStart);
        ToolSession s;
        drawBox(s);
        const Canvas before = s.canvas();
        s.press(scan::CtrlF2);
        for (auto code : c.scans) s.press(code);
        s.type(c.keys);
        s.run(Resume::PollKey);  // stops at the next wait
        EXPECT_EQ(s.statusRow().substr(0, c.rowStart.size()), c.rowStart);
        EXPECT_EQ(dotShown(s), c.dot);
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (x != s.cursor().x || y != s.cursor().y) {
                    ASSERT_EQ(s.canvas().pixel(x, y), before.pixel(x, y));
                }
        if (c.rowStart[0] == ' ') {
            for (int y = 192; y < 200; ++y)
                for (int x = 0; x < kPageWidth; ++x) ASSERT_FALSE(s.canvas().pixel(x, y));
        }
    }
}

TEST(PrintPreparation, HelpShowsPageFourThenTheFirstPromptAgain) {
    ToolSession s;
    drawBox(s);
    HelpDrive drive;
    s.machine.fileSystem.setDriveDirectory(drive.dir());
    s.press(scan::CtrlF2).press(scan::AltH);
    s.host.key(key::Esc);
    const long before = s.beeps();
    s.run(Resume::PollKey);
    EXPECT_EQ(s.editor.state.help.page, 4);
    EXPECT_EQ(s.statusRow().substr(0, kFirstPrompt.size()), kFirstPrompt);
    EXPECT_TRUE(dotShown(s));
    EXPECT_EQ(s.beeps() - before, 4);  // clear and prompt, twice
}

}  // namespace
}  // namespace ds::testing
