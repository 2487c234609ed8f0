/*
 * Drives the whole program with seeded random keys and judges its state and files between them.
 * nextKey is the host's source of keys: it first checks what the previous key did, then perhaps
 * plans a file fault, then hands out the next key. Each session gets a fresh machine, while the
 * drive, the key stream and the figures carry on from one to the next. A failed check records the
 * first failure with its keys and unwinds by throwing StopRun, which run() catches. A second
 * thread aborts the process when the progress count stands still.
 */
#include "soak/SoakRun.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "base/ProgramError.h"
#include "disk/BlockReader.h"
#include "disk/FileSystem.h"
#include "disk/PictureImage.h"
#include "disk/PreviousVersions.h"
#include "editor/Editor.h"
#include "machine/Machine.h"
#include "program/Program.h"
#include "soak/DriveContents.h"
#include "soak/DriveWatch.h"
#include "soak/KeyScriptText.h"
#include "soak/SoakHost.h"
#include "soak/SoakKeys.h"
#include "support/FileBytes.h"

namespace ds::soak {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

// Stops the run from inside the program: the host has no keys left.
struct StopRun {};

// Tells whether a canvas byte belongs to the status row. The canvas is two banks of kBankSize, and
// 96 rows in each make the 192 lines the cursor may move over, so the status row starts at row 96
// of both. Bytes from kDisplayedBankBytes on are not part of it.
bool inStatusRow(std::size_t offset) {
    const std::size_t inBank = offset % kBankSize;
    return inBank >= 96 * kBytesPerRow && inBank < kDisplayedBankBytes;
}

std::string statusText(Editor& e) {
    std::string row;
    for (int col = 0; col < kTextColumns; ++col) {
        const auto ch = e.machine.display.graphicsChars[(kTextRows - 1) * kTextColumns + col];
        row += ch == 0 ? ' ' : static_cast<char>(ch);
    }
    return row;
}

// The program, its machine and its host, on the heap so that the address
// checker sees any write past the whole of them.
struct Session {
    explicit Session(std::function<KeyEvent()> next) : host(std::move(next)) {}
    SoakHost host;
    // Members are built in this order and destroyed in reverse: the machine needs the host, and
    // the editor needs the machine.
    Machine machine{host};
    Editor editor{machine};
};

class Soak {
public:
    // drive_ is declared before outside_, contents_ and watch_ because they are built from it. The
    // seed is altered for the faults and the drive contents, so that they do not start from the
    // same seed as the keys.
    Soak(std::uint64_t seed, long keys, const fs::path& dataDir)
        : seed_(seed),
          budget_(keys),
          keys_(seed),
          random_(seed ^ 0x5eed),
          drive_(makeDrive(dataDir)),
          outside_(drive_.string() + "-off"),
          contents_(drive_, outside_, seed ^ 0xd15c),
          watch_(drive_) {}
    // The error_code overloads keep a failed removal from throwing in a destructor. outside_ is a
    // sibling of drive_, so it needs its own removal.
    ~Soak() {
        std::error_code ec;
        fs::remove_all(drive_, ec);
        fs::remove_all(outside_, ec);
    }

    SoakOutcome run();
    std::atomic<long> progress{0};
    std::string where() const { return "seed " + std::to_string(seed_) + ", key " + std::to_string(figures_.keys); }

private:
    static fs::path makeDrive(const fs::path& dataDir);
    KeyEvent nextKey();
    void checkProgram(Editor& e);
    void checkFiles(Editor& e);
    void checkPicture(Editor& e, const std::string& name, bool atRestartQuestion);
    void checkPattern(Editor& e, const std::string& name);
    void checkVersionKept(const DriveWatch::Written& w);
    void maybePlanFault(FileSystem& files);
    [[noreturn]] void fail(const std::string& what);
    std::string reproduction() const;

    std::uint64_t seed_;
    long budget_;
    SoakKeys keys_;
    std::mt19937_64 random_;
    fs::path drive_;
    fs::path outside_;  // where the links on the drive lead
    DriveContents contents_;
    DriveWatch watch_;
    SoakFigures figures_;
    Session* session_ = nullptr;
    long givenAtLastKey_ = 0;
    bool inSaveDialog_ = false;
    std::string lastRow_;
    std::vector<KeyEvent> sessionKeys_;
    std::vector<std::string> sessionFaults_;
    std::string failure_;
};

// mkdtemp writes the unique name over the X's in place, hence the writable string. The extension
// test is case-sensitive: only .HLP and .FNT files are copied.
fs::path Soak::makeDrive(const fs::path& dataDir) {
    std::string pattern = (fs::temp_directory_path() / "dsm-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    fs::path dir = pattern;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".HLP" || ext == ".FNT") fs::copy_file(entry.path(), dir / entry.path().filename());
    }
    fs::create_directory(dir / "SUB");
    return dir;
}

// Keeps only the first failure, with the script of the session as it stood then, and leaves by
// exception, so callers need no return checks.
void Soak::fail(const std::string& what) {
    if (failure_.empty()) failure_ = where() + ": " + what + "\n" + reproduction();
    throw StopRun{};
}

std::string Soak::reproduction() const {
    std::string text = "keys of this run of the program (the drive held what earlier runs of the seed left):\n";
    for (const std::string& f : sessionFaults_) text += "; " + f + "\n";
    return text + keyScriptText(sessionKeys_);
}

void Soak::checkProgram(Editor& e) {
    const EditorState& s = e.state;
    if (s.cursor.x < 0 || s.cursor.x > 639 || s.cursor.y < 0 || s.cursor.y > 191)
        fail("DrawingCursor out of range: " + std::to_string(s.cursor.x) + "," + std::to_string(s.cursor.y));
    if (s.anchor.x < 0 || s.anchor.x > 639 || s.anchor.y < 0 || s.anchor.y > 191)
        fail("AnchorPoint out of range: " + std::to_string(s.anchor.x) + "," + std::to_string(s.anchor.y));
    if (s.stepSize < 1 || s.stepSize > 16) fail("StepSize out of range: " + std::to_string(s.stepSize));
    if (s.foregroundColour < 1 || s.foregroundColour > 15)
        fail("ForegroundColour out of range: " + std::to_string(s.foregroundColour));
    const auto mode = static_cast<int>(e.machine.display.mode);
    if (mode != 0 && mode != 1) fail("screen mode damaged");
}

void Soak::checkPicture(Editor& e, const std::string& name, bool atRestartQuestion) {
    const std::string bytes = readFile(drive_ / name);
    // This has to come first: the header, mark and page comparisons below index the buffer without
    // further bounds tests.
    if (bytes.size() != kPictureFileBytes) fail(name + ": torn picture of " + std::to_string(bytes.size()) + " bytes");
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char header[] = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
    if (!std::equal(std::begin(header), std::end(header), b)) fail(name + ": bad picture header");
    if (b[kImageHeaderBytes + kCanvasBytes] != 0x1A) fail(name + ": no end-of-file mark");

    // It loads back, through the program's own reader, to what it holds.
    MemorySource source(bytes.data(), bytes.size());
    Canvas loaded;
    try {
        readPicture(source, loaded);
    } catch (const ProgramError& err) {
        fail(name + ": the saved picture does not load: error " + std::to_string(err.number));
    }
    if (!std::equal(loaded.bytes.begin(), loaded.bytes.end(), b + kImageHeaderBytes))
        fail(name + ": loads back to another page");
    ++figures_.picturesChecked;
    if (!atRestartQuestion) return;
    // The save of F2 stands at its restart question: the page is the one
    // saved, but for the question on the StatusRow, which the save blanked.
    for (std::size_t i = 0; i < loaded.bytes.size(); ++i) {
        // Both halves matter: the file must hold zeros in the status row, where the live canvas
        // shows the question, and must equal the canvas everywhere else, the undisplayed end of
        // each bank included.
        if (inStatusRow(i) ? loaded.bytes[i] != 0 : loaded.bytes[i] != e.machine.canvas().bytes[i])
            fail(name + ": saved page differs from the Canvas at byte " + std::to_string(i));
    }
}

void Soak::checkPattern(Editor& e, const std::string& name) {
    // Only the records: an old file's tail past them (of any length) stays.
    std::string bytes(kPatternBytes, '\0');
    std::ifstream in(drive_ / name, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short or unopened file leaves gcount below kPatternBytes, 0 if nothing could be read, and
    // the size test reports it.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() < kPatternBytes) fail(name + ": pattern file of only " + std::to_string(bytes.size()) + " bytes");
    const auto& image = e.state.patterns.patternImage;
    for (int w = 0; w < kPatternWords; ++w) {
        // Words are stored low byte first: bytes 34 12 in hexadecimal make 0x1234. The casts stop
        // a char above 0x7F from being sign-extended into the high byte.
        const auto word = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * w]) |
                                                     static_cast<unsigned char>(bytes[2 * w + 1]) << 8);
        if (word != image[w]) fail(name + ": pattern file differs from the PatternImage at word " + std::to_string(w));
    }
    ++figures_.patternsChecked;
}

// A file the user had is replaced only with its previous bytes kept among
// the versions of its name.
void Soak::checkVersionKept(const DriveWatch::Written& w) {
    if (!w.before) return;
    const fs::path file = drive_ / w.name;
    const fs::path folder = file.parent_path() / kVersionsFolder;
    // Any version may match, not just the newest; contents are compared by hash. The folder lies
    // beside the file, so a file in SUB is looked up in SUB's own versions folder.
    for (const std::string& v : versionsOf(folder, file.filename().string()))
        if (contentHash(folder / v) == w.before->contents) {
            ++figures_.versionsChecked;
            return;
        }
    std::string kept;
    for (const std::string& v : versionsOf(folder, file.filename().string()))
        kept += " " + v + " (hash " + std::to_string(contentHash(folder / v)) + ")";
    fail(w.name + " was replaced and its previous bytes (hash " + std::to_string(w.before->contents) +
         ") are not among its versions:" + kept);
}

// Tells each file written since the last key by what the program was doing:
// F2 stands at its restart question after a save that wrote its picture; a
// pattern save was at its name field; the error trap's way out leaves a
// rescue picture. A file step that failed leaves every file as it was, and
// nothing that is not a file changes at all.
void Soak::checkFiles(Editor& e) {
    // The count of failures runs on through the session, so the difference is what happened since
    // the last key: 3 before and 5 now means two failed calls and a faulted step.
    const long given = e.machine.fileSystem.faults().failuresGiven();
    const bool faulted = given != givenAtLastKey_;
    figures_.faultsGiven += given - givenAtLastKey_;
    givenAtLastKey_ = given;

    const std::string row = e.machine.onGraphics() ? statusText(e) : std::string();
    const bool atRestart = row.rfind("RESTART PROGRAM", 0) == 0;
    // This and saveDialog describe the state before the key just handled, so they are read before
    // lastRow_ and inSaveDialog_ are replaced. If the last row was RENAME FILE and this one is
    // RESTART PROGRAM, saveDialog and atRestart are both true and a picture is due.
    const bool patternSave = lastRow_.rfind("SAVE PATTERN", 0) == 0;
    const bool saveDialog = inSaveDialog_;
    // FILE NAME only continues a save dialog already begun by RENAME FILE; on its own it does not
    // start one.
    inSaveDialog_ = row.rfind("RENAME FILE", 0) == 0 || (inSaveDialog_ && row.rfind("FILE NAME", 0) == 0);
    lastRow_ = row;

    if (const std::string odd = contents_.check(); !odd.empty()) fail(odd);
    const DriveWatch::Changes changes = watch_.look();
    for (const std::string& name : changes.removed) fail(name + " vanished from the drive");
    bool pictureWritten = false;
    for (const DriveWatch::Written& w : changes.written) {
        const std::string& name = w.name;
        const bool rescue = fs::path(name).filename().string().rfind("RESCUE", 0) == 0;
        checkVersionKept(w);
        // The order of the cases matters. A rescue picture may appear in a step with a failed
        // call, so it is tried before the faulted case; it is checked as a file but not compared
        // with the canvas.
        if (atRestart && saveDialog && !faulted) {
            checkPicture(e, name, true);
            pictureWritten = true;
        } else if (rescue) {
            checkPicture(e, name, false);
        } else if (patternSave && !faulted) {
            checkPattern(e, name);
        } else if (faulted) {
            fail(name + " changed by a save that failed");
        } else {
            fail(name + " changed outside any save");
        }
    }
    if (faulted) ++figures_.unchangedAfterFault;
    if (saveDialog && atRestart) {
        // In a faulted step no picture is counted as written, so a save that met a failure and
        // still asks to restart fails here too.
        if (!pictureWritten) fail("the save asks to restart, but no picture was written");
        ++figures_.savesSucceeded;
    } else if (saveDialog && faulted) {
        ++figures_.savesFailed;
    }
}

void Soak::maybePlanFault(FileSystem& files) {
    // One key in 30 on average gets a plan. The draws come from random_, not from the key stream,
    // and their order is part of what makes a seed repeatable.
    if (std::uniform_int_distribution<int>(0, 29)(random_) != 0) return;
    static constexpr HostOperation kOps[] = {HostOperation::List, HostOperation::Open,  HostOperation::Create,
                                             HostOperation::Read, HostOperation::Write, HostOperation::Commit};
    static constexpr struct {
        int error;
        const char* name;
    } kErrors[] = {
        {ENOSPC, "disk full"}, {EROFS, "write-protected"}, {ENOMEDIUM, "not ready"}, {ENOTDIR, "path not found"}};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); };
    const HostOperation op = kOps[pick(6)];
    const auto& error = kErrors[pick(4)];
    // Writes come 129 to a picture: aim anywhere in one.
    const int nth = 1 + pick(op == HostOperation::Write ? 130 : 3);
    const int times = pick(4) == 0 ? 1 + pick(8) : 1;
    files.faults().clear();
    files.faults().failAt(op, nth, error.error, times);
    ++figures_.faultsPlanned;
    // Indexed by the enumerator's value, so it has to follow the order of HostOperation.
    static const char* kOpNames[] = {"List", "Open", "Create", "Read", "Write", "Commit"};
    // The key that follows is not yet in sessionKeys_: with 12 recorded, the note says key 13.
    sessionFaults_.push_back("before key " + std::to_string(sessionKeys_.size() + 1) + ": " +
                             kOpNames[static_cast<int>(op)] + " call " + std::to_string(nth) + " (x" +
                             std::to_string(times) + ") fails: " + error.name);
}

KeyEvent Soak::nextKey() {
    Editor& e = session_->editor;
    checkProgram(e);
    checkFiles(e);
    // Tested after the checks, so that the effects of the last key are judged as well.
    if (figures_.keys >= budget_) throw StopRun{};
    maybePlanFault(e.machine.fileSystem);
    const KeyEvent k = keys_.next();
    sessionKeys_.push_back(k);
    ++figures_.keys;
    progress.fetch_add(1, std::memory_order_relaxed);
    return k;
}

SoakOutcome Soak::run() {
    figures_.oddEntries = contents_.planted();
    while (figures_.keys < budget_ && failure_.empty()) {
        auto session = std::make_unique<Session>([this] { return nextKey(); });
        session_ = session.get();
        session->machine.fileSystem.setDriveDirectory(drive_);
        // What checkFiles remembers from key to key belongs to the old machine and is reset for
        // the new one.
        givenAtLastKey_ = 0;
        inSaveDialog_ = false;
        lastRow_.clear();
        sessionKeys_.clear();
        sessionFaults_.clear();
        keys_.queueStartup();
        ++figures_.sessions;
        try {
            if (runProgram(session->editor, ProgramOptions{}).ended) ++figures_.sessionsEnded;
        } catch (const StopRun&) {
        } catch (const std::exception& err) {
            // fail() always throws, so its StopRun is caught here; the failure is already recorded
            // and ends the loop.
            try {
                fail(std::string("exception escaped the program: ") + err.what());
            } catch (const StopRun&) {
            }
        } catch (...) {
            try {
                fail("unknown exception escaped the program");
            } catch (const StopRun&) {
            }
        }
        if (failure_.empty()) {
            // The program's last moments (a save on the way out) are checked too.
            try {
                checkFiles(session->editor);
            } catch (const StopRun&) {
            }
        }
        session_ = nullptr;
    }
    return SoakOutcome{figures_, failure_};
}

}  // namespace

SoakOutcome runSoak(std::uint64_t seed, long keys, const fs::path& dataDir) {
    Soak soak(seed, keys, dataDir);
    // A program that stops asking for keys has hung: say where, and stop.
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        long last = -1;
        int still = 0;
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = soak.progress.load();
            still = now == last ? still + 1 : 0;
            last = now;
            // 600 looks at 200 ms each without a change make 120 seconds. A hung thread cannot be
            // unwound from here, so the process is aborted.
            if (still == 600) {
                std::fprintf(stderr, "soak hang: no key asked for in 120 s at %s\n", soak.where().c_str());
                std::abort();
            }
        }
    });
    SoakOutcome outcome = soak.run();
    // Set before join(), which would otherwise wait for ever; the watchdog sees it after at most
    // about one 200 ms sleep.
    done = true;
    watchdog.join();
    return outcome;
}

}  // namespace ds::soak
