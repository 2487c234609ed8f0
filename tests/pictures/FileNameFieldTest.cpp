/*
 * Runs fileNameField against scripted keys and checks how it ends, which name it leaves in the
 * editor state, what it echoes on the StatusRow and how often it beeps. Field does the common
 * work: it presets a name, prints the prompt, queues the keys and calls the field once, so a test
 * only reads the results. Keys are queued before the call, since the field takes them from the
 * host while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/FileNameField.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

constexpr std::uint8_t kBs = key::Backspace;

// A key of the script: a character, or an extended key's scan code.
struct K {
    std::uint8_t ch = 0, scan = 0;
};
std::vector<K> chars(const std::string& s) {
    std::vector<K> keys;
    for (char c : s) keys.push_back({static_cast<std::uint8_t>(c), 0});
    return keys;
}
std::vector<K> operator+(std::vector<K> a, const std::vector<K>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One finished run of the field. The constructor makes the call, and the session stays open for
// further reads or a second run.
struct Field {
    ToolSession s;
    NameFieldEnd end{};
    long beeps = 0;
    double pausedMs = 0;

    explicit Field(const std::vector<K>& keys, const std::string& before = "OLD") {
        // The preset name shows whether a run stored anything: after Esc or a name too long it
        // must still be "OLD".
        s.editor.state.files.nameField.enteredName = before;
        clearStatusRow(s.editor);
        printAt(s.editor, kStatusRow, 1, "FILE NAME ");
        for (K k : keys) s.host.addKey(KeyEvent{k.ch, k.scan});
        // Both readings are taken after the prompt is printed, so the differences count only what
        // the field itself does.
        const long b = s.beeps();
        const double t = s.host.nowMs();
        end = fileNameField(s.editor);
        beeps = s.beeps() - b;
        pausedMs = s.host.nowMs() - t;
    }
    const FileNameFieldState& state() const { return s.editor.state.files.nameField; }
    // The prompt "FILE NAME " fills ten columns, so the echo begins at index 10.
    std::string echo() const { return s.statusRow().substr(10); }
};

TEST(FileNameField, EndsAtSlashAndGivesTheKeysBeforeIt) {
    struct Case {
        const char* what;
        std::vector<K> keys;
        std::string name, echo;
        long beeps;
    };
    // An extended key enters the name as a zero and its scan code, so A, Right gives the three
    // characters A, 0, M. The explicit length 3 keeps the zero from ending the string early.
    const Case cases[] = {
        {"plain name", chars("PIC1/"), "PIC1", "PIC1", 0},
        {"ten characters", chars("ABCDEFGHIJ/"), "ABCDEFGHIJ", "ABCDEFGHIJ", 0},
        {"slash first: empty", chars("/"), "", "", 0},
        {"backspace replaces", chars("AB") + std::vector<K>{{kBs}} + chars("C/"), "AC", "AC", 0},
        {"backspace on nothing", std::vector<K>{{kBs}, {kBs}} + chars("X/"), "X", "X", 0},
        {"Enter and dot only beep", chars("A") + std::vector<K>{{13}} + chars(".B/"), "AB", "AB", 2},
        {"drive prefix and lower case", chars("b:pic/"), "b:pic", "b:pic", 0},
        {"an extended key is two characters", chars("A") + std::vector<K>{{0, scan::Right}} + chars("/"),
         std::string("A\0M", 3), "A M", 0},
        {"backspace after an extended key wipes both cells",
         chars("A") + std::vector<K>{{0, scan::Right}, {kBs}} + chars("B/"), "AB", "AB", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field f(c.keys);
        EXPECT_EQ(f.end, NameFieldEnd::Entered);
        EXPECT_EQ(f.state().enteredName, c.name);
        // One cell more than the echo is compared, so a character left standing behind it, such as
        // one Backspace should have wiped, fails the test.
        EXPECT_EQ(f.echo().substr(0, c.echo.size() + 1), c.echo + " ");
        EXPECT_EQ(f.beeps, c.beeps);
        EXPECT_EQ(f.s.host.keysLeft(), 0u);
    }
}

TEST(FileNameField, EleventhCharacterIsEchoedThenTooLong) {
    // Twelve keys are queued and the eleventh ends the field, so the slash is the one key left.
    Field f(chars("ABCDEFGHIJK") + chars("/"));
    EXPECT_EQ(f.end, NameFieldEnd::TooLong);
    EXPECT_EQ(f.state().enteredName, "OLD");
    EXPECT_EQ(f.echo().substr(0, 12), "ABCDEFGHIJK ");
    EXPECT_EQ(f.beeps, 2);
    EXPECT_GE(f.pausedMs, kMessagePauseMs);
    EXPECT_EQ(f.s.host.keysLeft(), 1u) << "the field stops at the eleventh key";
}

TEST(FileNameField, EscBeepsAndKeepsTheOldName) {
    Field f(chars("AB") + std::vector<K>{{27}});
    EXPECT_EQ(f.end, NameFieldEnd::Escaped);
    EXPECT_EQ(f.state().enteredName, "OLD");
    EXPECT_EQ(f.beeps, 1);
}

TEST(FileNameField, SlotsBeyondTheSlashOfAnEarlierUseDoNotLeakIn) {
    Field first(chars("LONGNAME/"));
    ToolSession& s = first.s;
    // The second run shares the session and its name state; "AB" must not come back with the tail
    // of "LONGNAME".
    for (K k : chars("AB/")) s.host.addKey(KeyEvent{k.ch, 0});
    EXPECT_EQ(fileNameField(s.editor), NameFieldEnd::Entered);
    EXPECT_EQ(s.editor.state.files.nameField.enteredName, "AB");
}

// A control key typed by mistake is shown as a character; it never clears
// or scrolls the drawing above the StatusRow.
TEST(FileNameField, ControlKeysNeverActOnTheDrawing) {
    ToolSession s;
    s.canvas().setPixel(100, 50, true);
    s.canvas().setPixel(639, 191, true);
    const Canvas before = s.canvas();
    printAt(s.editor, kStatusRow, 1, "FILE NAME ");
    // Ctrl-L (clear screen), Ctrl-J (line feed), Ctrl-] (cursor left) and
    // Tabs enough to run past the end of the row.
    for (int c : {12, 10, 29, 9, 9, 9, 9, 9, 9, 9}) s.host.key(static_cast<std::uint8_t>(c));
    s.type("/");
    EXPECT_EQ(fileNameField(s.editor), NameFieldEnd::Entered);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) ASSERT_EQ(s.canvas().pixel(x, y), before.pixel(x, y)) << x << "," << y;
    // Three control characters and seven tabs make exactly ten, the longest name the field
    // accepts.
    EXPECT_EQ(s.editor.state.files.nameField.enteredName, "\x0c\x0a\x1d\t\t\t\t\t\t\t");
    EXPECT_EQ(s.machine.display.printRow, kStatusRow);
}

}  // namespace
}  // namespace ds::testing
