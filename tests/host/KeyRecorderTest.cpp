/*
 * Records key events into files on a temporary drive and reads the bytes back through the script
 * parser, so that writer and reader are held to each other. KeyRecorder::start gives a recorder,
 * or null with the problem text filled in; record and note then add to the file, and finish tells
 * how the recording ended. Some tests keep the recorder in an inner block so that it is gone
 * before the file is read, while others read with it still open, to see what a session that dies
 * would leave.
 */
#include "host/KeyRecorder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "host/KeyScript.h"
#include "host/ReceivableKeys.h"
#include "support/FileTestDrive.h"

namespace ds {
namespace {

using testing::TempDrive;

// A fixed time for the headers, so that no result depends on the clock.
constexpr std::time_t kWhen = 1700000000;

// Binary mode keeps the line ends as they were written, which the size and text comparisons below
// rely on. A path with nothing to read gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts with the default options. A null result means the start was refused, and then problem
// says why.
std::unique_ptr<KeyRecorder> startAt(const std::filesystem::path& p, std::string& problem) {
    return KeyRecorder::start(p.string(), "9.8.7", kWhen, problem);
}

TEST(KeyRecorder, ARecordingOfEveryKeyReplaysAsTheSameKeys) {
    TempDrive drive;
    const auto keys = testing::receivableKeys();
    std::string problem;
    {
        // The recorder lives only in this block, so the file is read after its destructor has run.
        auto recorder = startAt(drive.path("all.keys"), problem);
        ASSERT_TRUE(recorder) << problem;
        for (const KeyEvent& k : keys) ASSERT_TRUE(recorder->record(k));
    }
    const std::string script = slurp(drive.path("all.keys"));
    EXPECT_EQ(parseKeyScript(script), keys);
    std::istringstream lines(script);
    std::string line;
    // Taking the header off here means that the width check in the loop below covers only the
    // lines of keys.
    std::getline(lines, line);
    EXPECT_TRUE(isRecordingHeader(line)) << line;
    EXPECT_NE(line.find("9.8.7"), std::string::npos) << line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), 72u) << line;
}

// Each key is in the file as soon as it is recorded, so a session that
// dies keeps every key up to its end.
TEST(KeyRecorder, EachKeyIsInTheFileAtOnce) {
    TempDrive drive;
    std::string problem;
    auto recorder = startAt(drive.path("s.keys"), problem);
    ASSERT_TRUE(recorder) << problem;
    const std::vector<KeyEvent> keys = {{0, 0x4D}, {'a', 0}, {13, 0}, {0, 0x40}};
    for (std::size_t n = 1; n <= keys.size(); ++n) {
        ASSERT_TRUE(recorder->record(keys[n - 1]));
        // The recorder is still open here, so a key held back in a buffer would be missing from
        // what is read.
        const auto sofar = parseKeyScript(slurp(drive.path("s.keys")));
        // After n keys the file must hold exactly the first n: for n = 2 that is the keys {0,
        // 0x4D} and 'a'.
        EXPECT_EQ(sofar, std::vector<KeyEvent>(keys.begin(), keys.begin() + n));
    }
}

TEST(KeyRecorder, EnterEndsALineAndNotesAreComments) {
    TempDrive drive;
    std::string problem;
    {
        auto recorder = startAt(drive.path("s.keys"), problem);
        ASSERT_TRUE(recorder) << problem;
        // Key 13 closes the first line, so the key after it has to begin a new one.
        for (KeyEvent k : {KeyEvent{'N', 0}, KeyEvent{13, 0}, KeyEvent{0, 0x4D}}) EXPECT_TRUE(recorder->record(k));
        // Right has left its line open, so the note must end that line first, and the next key
        // must not land inside the comment.
        EXPECT_TRUE(recorder->note("the display was too small"));
        EXPECT_TRUE(recorder->record(KeyEvent{0, 0x50}));
    }
    const std::string script = slurp(drive.path("s.keys"));
    // The first newline is the end of the header line. Down is followed by a newline though no
    // Enter was recorded, which is why the text is compared once the recorder is gone.
    EXPECT_NE(script.find("\n\"N\" Enter\nRight\n; the display was too small\nDown\n"), std::string::npos) << script;
}

// A recording replaces an earlier one, never anything else.
TEST(KeyRecorder, ReplacesOnlyARecordingOrAnEmptyFile) {
    TempDrive drive;
    drive.write("old.keys", recordingHeader("0.0.1", kWhen) + "\nF1 F2\n");
    drive.write("empty.keys", "");
    drive.write("PICTURE.PIC", "\xFD\x00\xB8 picture bytes");
    // This begins with a comment, as a recording does, but not with a recording's header, so it
    // must count as someone's own script.
    drive.write("mine.keys", "; my own script\nF1\n");
    std::filesystem::create_directory(drive.path("folder"));
    std::string problem;
    for (const char* name : {"old.keys", "empty.keys", "new.keys"}) {
        // The recorder is a temporary that dies within this statement, so the file is left with a
        // header and no keys, and parses to an empty list.
        EXPECT_TRUE(startAt(drive.path(name), problem)) << name << ": " << problem;
        EXPECT_EQ(parseKeyScript(slurp(drive.path(name))), std::vector<KeyEvent>{}) << name;
    }
    for (const char* name : {"PICTURE.PIC", "mine.keys", "folder"}) {
        const std::string before = slurp(drive.path(name));
        EXPECT_FALSE(startAt(drive.path(name), problem)) << name;
        EXPECT_NE(problem.find(name), std::string::npos) << problem;
        // A refused start must not even truncate the file, so its bytes are compared with those
        // read before.
        EXPECT_EQ(slurp(drive.path(name)), before) << name;
    }
    EXPECT_FALSE(startAt(drive.path("no-such-folder/s.keys"), problem));
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
}

// The disk takes only part of a key: the key is not written at all, and
// what is on disk replays as the keys before it.
TEST(KeyRecorder, AFullDiskLeavesWholeTokensThatReplay) {
    TempDrive drive;
    std::string problem;
    auto recorder = startAt(drive.path("s.keys"), problem);
    ASSERT_TRUE(recorder) << problem;
    // The header is already on disk when start returns, so this size is where the first key will
    // go.
    const auto header = std::filesystem::file_size(drive.path("s.keys"));
    // Room for "Right Right" and two bytes more: the third token would be cut.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // A file size limit stands in for the full disk. Writing past it raises SIGXFSZ, which would
    // end the process by default; with the signal ignored the write fails with an error instead.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // "Right Right" takes 5 + 1 + 5 = 11 bytes, and a third token with its space needs 6 more, 17
    // in all against the 13 allowed. Only the soft limit is lowered, so it can be raised again
    // afterwards.
    small.rlim_cur = header + 13;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const KeyEvent right{0, 0x4D};
    const bool first = recorder->record(right), second = recorder->record(right);
    const bool third = recorder->record(right), fourth = recorder->record(KeyEvent{'A', 0});
    // The limit holds for the whole process, so the results are kept in variables and judged only
    // after the limit and the handler are back.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(first && second);
    EXPECT_FALSE(third);
    EXPECT_FALSE(fourth) << "nothing more is written after a failure, though it would fit";
    EXPECT_TRUE(recorder->failed());
    const RecordingEnd end = recorder->finish();
    EXPECT_EQ(end.kind, RecordingEnd::Kind::Incomplete);
    EXPECT_NE(end.message.find("s.keys"), std::string::npos) << end.message;
    const std::string script = slurp(drive.path("s.keys"));
    // Exactly 11 bytes past the header: the two bytes that still had room must not hold the start
    // of a third token.
    EXPECT_EQ(script.size(), header + 11) << script;
    EXPECT_EQ(parseKeyScript(script), (std::vector<KeyEvent>{right, right})) << script;
}

// Recording onto the script being played: the script stays as it was until
// the recording holds all of it, and then the recording takes its place.
TEST(KeyRecorder, OntoTheScriptPlayedItReplacesItOnlyWhenItHoldsAllOfIt) {
    const std::string played = recordingHeader("0.0.1", kWhen) + "\nF1 F2 F3\n";
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "played to its end" : "cut short");
        TempDrive drive;
        drive.write("s.keys", played);
        // With this name taken, the recording has to find another one beside the script,
        // s.keys.new2, and leave this file alone.
        drive.write("s.keys.new", "someone's file");
        std::string problem;
        auto recorder =
            KeyRecorder::start(drive.path("s.keys").string(), "9.8.7", kWhen, problem, {.replacesPlayed = true});
        ASSERT_TRUE(recorder) << problem;
        EXPECT_TRUE(recorder->record(KeyEvent{0, scan::F1}));
        EXPECT_EQ(slurp(drive.path("s.keys")), played) << "the script is replaced only at the end";
        if (all) {
            EXPECT_TRUE(recorder->record(KeyEvent{0, scan::F2}));
            EXPECT_TRUE(recorder->record(KeyEvent{0, scan::F3}));
            // Tells the recorder that the script was played to its end, which is what allows
            // finish to put the recording in the script's place.
            recorder->playedAll();
        }
        // A key that comes after the played ones belongs to the recording in both rounds.
        EXPECT_TRUE(recorder->record(KeyEvent{0, scan::F9}));
        const RecordingEnd end = recorder->finish();
        EXPECT_EQ(slurp(drive.path("s.keys.new")), "someone's file");
        if (all) {
            EXPECT_EQ(end.kind, RecordingEnd::Kind::Complete) << end.message;
            EXPECT_EQ(parseKeyScript(slurp(drive.path("s.keys"))),
                      (std::vector<KeyEvent>{{0, scan::F1}, {0, scan::F2}, {0, scan::F3}, {0, scan::F9}}));
            EXPECT_FALSE(std::filesystem::exists(drive.path("s.keys.new2")));
        } else {
            EXPECT_EQ(end.kind, RecordingEnd::Kind::KeptBeside);
            EXPECT_NE(end.message.find("s.keys.new2"), std::string::npos) << end.message;
            EXPECT_EQ(slurp(drive.path("s.keys")), played);
            EXPECT_EQ(parseKeyScript(slurp(drive.path("s.keys.new2"))),
                      (std::vector<KeyEvent>{{0, scan::F1}, {0, scan::F9}}));
        }
    }
}

}  // namespace
}  // namespace ds

namespace ds {
namespace {

TEST(KeyRecorder, WithTheExtrasItBeginsWithTheirLineAndIsStillARecording) {
    testing::TempDrive drive;
    const auto path = drive.path("extras.keys");
    std::string problem;
    {
        auto recorder = KeyRecorder::start(path.string(), "9.8.7", 1700000000, problem, {.extras = true});
        ASSERT_TRUE(recorder) << problem;
        ASSERT_TRUE(recorder->record(KeyEvent{26, 0}));
    }
    // A reader is used directly because extras() is asked of it after finish.
    KeyScriptReader reader;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The mark has to be the very first line to count, so it pushes the header down to the second.
    // The start at the end of this test shows that such a file is still known as a recording.
    ASSERT_TRUE(text.str().starts_with(std::string(kExtrasLine) + "\n; DOTSMITH 9.8.7"));
    reader.feed(text.str());
    EXPECT_EQ(reader.finish(), (std::vector<KeyEvent>{KeyEvent{26, 0}}));
    EXPECT_TRUE(reader.extras());
    // Another recording may replace it, as any recording.
    EXPECT_TRUE(KeyRecorder::start(path.string(), "9.8.7", 1700000000, problem)) << problem;
}

}  // namespace
}  // namespace ds
