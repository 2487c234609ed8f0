// Names taken by things that are not files, made for real on the drive: a
// pipe, a directory, a device, a socket and links to such things. No dialog
// waits on one, none ends the program, and no save "succeeds" into one or
// replaces it: a save says "NAME IS NOT A FILE!!", a load finds no file.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "support/RunScript.h"

namespace ds::testing {
namespace {

namespace fs = std::filesystem;

// Makes `path` into one kind of thing that is not a file, with what a link
// leads to made in `elsewhere` (never anything of the machine's own, such as
// /dev/null: a program that wrote through the link would replace it); false
// when this machine will not let the test make it.
struct Kind {
    const char* name;
    std::function<bool(const fs::path&, const fs::path& elsewhere)> make;
};

bool makeSocket(const fs::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (fd < 0 || p.string().size() >= sizeof addr.sun_path) return false;
    std::strcpy(addr.sun_path, p.c_str());
    const bool made = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return made;
}

// A device that reads nothing and swallows what is written, as /dev/null.
bool makeDevice(const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

const Kind kKinds[] = {
    {"a pipe", [](const fs::path& p, const fs::path&) { return ::mkfifo(p.c_str(), 0666) == 0; }},
    {"a directory", [](const fs::path& p, const fs::path&) { return fs::create_directory(p); }},
    {"a device", [](const fs::path& p, const fs::path&) { return makeDevice(p); }},
    {"a socket", [](const fs::path& p, const fs::path&) { return makeSocket(p); }},
    {"a link to a device",
     [](const fs::path& p, const fs::path& elsewhere) {
         return makeDevice(elsewhere / "null") && ::symlink((elsewhere / "null").c_str(), p.c_str()) == 0;
     }},
    {"a link to a pipe",
     [](const fs::path& p, const fs::path& elsewhere) {
         return ::mkfifo((elsewhere / "pipe").c_str(), 0666) == 0 &&
                ::symlink((elsewhere / "pipe").c_str(), p.c_str()) == 0;
     }},
    {"a link to a directory",
     [](const fs::path& p, const fs::path& elsewhere) { return ::symlink(elsewhere.c_str(), p.c_str()) == 0; }},
};

// What each dialog does with such a name: the keys after start-up, the name
// they use, and what must be seen.
struct Dialog {
    const char* what;
    const char* file;
    const char* keys;
    int row;              // where the message stands: 25, or 12 on the help screen
    const char* message;  // in a message pause, or left on the screen at the end
    const char* after;    // the StatusRow when the keys have run out: its start, "legend" for
                          // the main loop's, "" for the help screen
};

const Dialog kDialogs[] = {
    {"F2", "P.PIC", "Right F2 \"Y\" \"P/\" \"Y\"", kStatusRow, "NAME IS NOT A FILE!!", "legend"},
    {"Ctrl-F4", "P.PTN", "Ctrl-F4 \"P/\"", kStatusRow, "NAME IS NOT A FILE!!", "SAVE PATTERN"},
    {"Ctrl-F1", "P.PIC", "Ctrl-F1 \"Y\" \"P/\"", kStatusRow, ".PIC FILE NOT FOUND!", "LOAD A FILE <Y/N>"},
    {"Ctrl-F3", "P.PTN", "Ctrl-F3 \"P/\"", kStatusRow, "PATTERN NOT FOUND!", "legend"},
    {"a font", "DSMF-3.FNT", "Alt-T \"3\" Enter", kStatusRow, "FONT FILE NOT FOUND!", "ENTER"},
    {"a help page", "DSM-2.HLP", "Alt-H \"+\"", 12, "HELP FILE NOT FOUND!", ""},
};

struct EntryState {
    fs::file_type type;
    fs::path link;
    bool operator==(const EntryState&) const = default;
};

EntryState stateOf(const fs::path& p) {
    std::error_code ec;
    EntryState s{fs::symlink_status(p, ec).type(), {}};
    if (s.type == fs::file_type::symlink) s.link = fs::read_symlink(p, ec);
    return s;
}

bool shown(ScriptRun& r, int row, const std::string& message) {
    for (const PauseShot& p : r.pauses())
        if (p.row(row) == message) return true;
    return row == 12 ? r.textRow(12) == message : false;
}

TEST(NotAFileDrill, NoDialogWaitsOnEndsWithOrWritesIntoAnythingButAFile) {
    int made = 0;
    for (const Kind& kind : kKinds) {
        for (const Dialog& d : kDialogs) {
            SCOPED_TRACE(std::string(d.what) + " on " + kind.name);
            HelpDrive drive;
            TempDrive elsewhere;
            if (fs::exists(drive.path(d.file))) fs::remove(drive.path(d.file));
            if (!kind.make(drive.path(d.file), elsewhere.dir())) {
                std::printf("not a file drill: cannot make %s here (%s), skipped\n", kind.name, std::strerror(errno));
                break;
            }
            ++made;
            const EntryState before = stateOf(drive.path(d.file));
            const auto entries = drive.entries();
            ScriptRun r(afterStartup(d.keys), drive.dir());
            EXPECT_FALSE(r.run()) << "the program ended";
            EXPECT_EQ(r.keysLeft(), 0u);
            EXPECT_TRUE(shown(r, d.row, d.message)) << "never said " << d.message;
            const std::string after = std::string(d.after) == "legend" ? statusLegendText() : d.after;
            EXPECT_EQ(r.statusRow().substr(0, after.size()), after);
            EXPECT_EQ(stateOf(drive.path(d.file)), before) << "the entry was replaced";
            EXPECT_EQ(drive.entries(), entries) << "a file was left on the drive";
            if (before.type == fs::file_type::directory) {
                EXPECT_TRUE(fs::is_empty(drive.path(d.file))) << "something was written into the directory";
            }
            for (const std::string& name : elsewhere.entries())
                EXPECT_TRUE(name == "null" || name == "pipe") << name << " was made where the link leads";
            if (fs::exists(elsewhere.path("null"))) {
                EXPECT_TRUE(fs::is_character_file(elsewhere.path("null"))) << "the device was replaced";
            }
        }
    }
    std::printf(
        "not a file drill: %d kinds of names taken by things that are not files, each through "
        "all six dialogs\n",
        made / 6);
}

}  // namespace
}  // namespace ds::testing
