// A full disk and a write-protected one, made for real where the machine
// allows it: a small tmpfs filled to the last block, the same mounted
// read-only, and a directory without write permission when not root. The
// save shows the error trap's message, gives up, and the old picture stays.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "disk/PictureImage.h"
#include "host/KeyScript.h"
#include "program/Program.h"
#include "soak/SoakHost.h"
#include "support/FileTestDrive.h"
#include "support/StartupKeys.h"

namespace ds::testing {
namespace {

// A tmpfs of a few blocks mounted on a fresh directory, when this process
// may mount; removed again afterwards.
class SmallDisk {
public:
    explicit SmallDisk(const char* options) {
        std::string pattern = (std::filesystem::temp_directory_path() / "dsm-disk-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        dir_ = pattern;
        if (::mount("dotsmith-drill", dir_.c_str(), "tmpfs", 0, options) == 0)
            mounted_ = true;
        else
            why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount(dir_.c_str());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& dir() const { return dir_; }
    bool remountReadOnly() {
        return ::mount("dotsmith-drill", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string why_;
};

// A tmpfs of a few blocks mounted on a directory that is there already.
class MountedTmpfs {
public:
    MountedTmpfs(const std::filesystem::path& dir, const char* options) : dir_(dir) {
        mounted_ = ::mount("dotsmith-drill", dir_.c_str(), "tmpfs", 0, options) == 0;
    }
    ~MountedTmpfs() {
        if (mounted_) ::umount(dir_.c_str());
    }
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

void writeAll(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string oldPicture() {
    Canvas c;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) c.bytes[i] = static_cast<std::uint8_t>(i % 13 == 0);
    const auto b = pictureFileBytes(c);
    return std::string(b.begin(), b.end());
}

// The program starts with OLD as its picture, draws a line, saves with F2
// and draws on.
constexpr const char* kPictureSave =
    "Space \"OLD\" Enter \"N\" Enter Enter Esc  Right*30 F10 \"1\"  F2 \"N\"  Down*9 F10 \"1\"";

// Runs the program on the drive; gives every text the StatusRow showed.
std::set<std::string> saveOnDrive(const std::filesystem::path& dir, bool& reachedRestart,
                                  const char* script = kPictureSave) {
    std::vector<KeyEvent> keys = parseKeyScript(script);
    std::size_t next = 0;
    std::set<std::string> shown;
    Machine* machine = nullptr;
    auto statusRow = [&] {
        std::string row;
        for (int col = 0; col < kTextColumns; ++col) {
            const auto ch = machine->display.graphicsChars[(kTextRows - 1) * kTextColumns + col];
            row += ch == 0 ? ' ' : static_cast<char>(ch);
        }
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    };
    auto look = [&] {
        if (machine->onGraphics()) shown.insert(statusRow());
    };
    // Messages stand only while their pause lasts: look then too.
    soak::SoakHost host(
        [&] {
            look();
            if (next == keys.size()) throw NoMoreKeys{};
            return keys[next++];
        },
        look);
    Machine m(host);
    machine = &m;
    Editor editor(m);
    m.fileSystem.setDriveDirectory(dir);
    try {
        runProgram(editor, ProgramOptions{});
    } catch (const NoMoreKeys&) {
    }
    reachedRestart = false;
    for (const std::string& s : shown)
        if (s.rfind("RESTART PROGRAM", 0) == 0) reachedRestart = true;
    return shown;
}

// Fills every block that is left on the disk.
void fill(const SmallDisk& disk) {
    {
        std::ofstream filler(disk.dir() / "FILLER", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    std::ofstream(disk.dir() / "FILLER", std::ios::app | std::ios::binary) << 'x';
}

std::vector<std::string> entriesOf(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DiskDrill, AFullDiskShowsDiskFullAndKeepsThePicture) {
    SmallDisk disk("size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why() << ")";
    const std::string old = oldPicture();
    writeAll(disk.dir() / "OLD.PIC", old);
    fill(disk);
    bool restart = true;
    const auto shown = saveOnDrive(disk.dir(), restart);
    EXPECT_TRUE(shown.count("DISK FULL!!")) << "the StatusRow never said DISK FULL!!";
    EXPECT_FALSE(restart) << "a failed save asked the restart question";
    EXPECT_EQ(readFile(disk.dir() / "OLD.PIC"), old);
    for (const auto& e : std::filesystem::directory_iterator(disk.dir()))
        EXPECT_TRUE(e.path().filename() == "OLD.PIC" || e.path().filename() == "FILLER") << e.path();
}

TEST(DiskDrill, AWriteProtectedDiskShowsWriteProtectedAndKeepsThePicture) {
    SmallDisk disk("size=256k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why() << ")";
    const std::string old = oldPicture();
    writeAll(disk.dir() / "OLD.PIC", old);
    ASSERT_TRUE(disk.remountReadOnly()) << std::strerror(errno);
    bool restart = true;
    const auto shown = saveOnDrive(disk.dir(), restart);
    EXPECT_TRUE(shown.count("DISK WRITE PROTECTED!!")) << "the StatusRow never said DISK WRITE PROTECTED!!";
    EXPECT_FALSE(restart);
    EXPECT_EQ(readFile(disk.dir() / "OLD.PIC"), old);
}

// A pattern saved over a small one, then under a new name, on a disk with
// no block left: "DISK FULL!!" both times, the old pattern byte for byte,
// and no file of the new name.
TEST(DiskDrill, AFullDiskKeepsThePatternAndLeavesNoNewOne) {
    SmallDisk disk("size=64k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why() << ")";
    const std::string small(128, '\x07');
    writeAll(disk.dir() / "SMALL.PTN", small);
    fill(disk);
    bool restart = false;
    const auto shown = saveOnDrive(disk.dir(), restart,
                                   "Space Enter \"N\" Enter Enter Esc  Ctrl-F4 \"SMALL/\"  Ctrl-F4 \"NEW/\" Right");
    EXPECT_TRUE(shown.count("DISK FULL!!")) << "the StatusRow never said DISK FULL!!";
    EXPECT_EQ(readFile(disk.dir() / "SMALL.PTN"), small);
    EXPECT_EQ(entriesOf(disk.dir()), (std::vector<std::string>{"FILLER", "SMALL.PTN"}));
}

TEST(DiskDrill, AWriteProtectedDiskKeepsThePattern) {
    SmallDisk disk("size=256k");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why() << ")";
    const std::string small(128, '\x07');
    writeAll(disk.dir() / "SMALL.PTN", small);
    ASSERT_TRUE(disk.remountReadOnly()) << std::strerror(errno);
    bool restart = false;
    const auto shown = saveOnDrive(disk.dir(), restart, "Space Enter \"N\" Enter Enter Esc  Ctrl-F4 \"SMALL/\" Right");
    EXPECT_TRUE(shown.count("DISK WRITE PROTECTED!!"));
    EXPECT_EQ(readFile(disk.dir() / "SMALL.PTN"), small);
}

// A versions folder on a disk of its own takes no hard link: the old
// picture is copied there; and when that disk is full, the save fails with
// "DISK FULL!!" and the old picture stays.
TEST(DiskDrill, AVersionsFolderOnAnotherDiskGetsACopyAndAFullOneFailsTheSave) {
    TempDrive drive;
    std::filesystem::create_directory(drive.path(".versions"));
    MountedTmpfs versions(drive.path(".versions"), "size=64k");
    if (!versions.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    const std::string old = oldPicture();
    writeAll(drive.path("OLD.PIC"), old);
    bool restart = false;
    saveOnDrive(drive.dir(), restart);
    EXPECT_TRUE(restart);
    const auto kept = entriesOf(drive.path(".versions"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(drive.path(".versions/" + kept[0])), old);

    const std::string saved = readFile(drive.path("OLD.PIC"));
    {
        std::ofstream filler(drive.path(".versions/FILLER"), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    const auto shown = saveOnDrive(drive.dir(), restart);
    EXPECT_TRUE(shown.count("DISK FULL!!"));
    EXPECT_FALSE(restart);
    EXPECT_EQ(readFile(drive.path("OLD.PIC")), saved);
    EXPECT_EQ(entriesOf(drive.path(".versions")), (std::vector<std::string>{"FILLER", kept[0]}))
        << "a scratch copy was left";
    EXPECT_EQ(entriesOf(drive.dir()), (std::vector<std::string>{".versions", "OLD.PIC"}));
}

TEST(DiskDrill, ADirectoryWithoutWritePermissionKeepsThePicture) {
    TempDrive drive;
    const std::string old = oldPicture();
    writeAll(drive.path("OLD.PIC"), old);
    std::filesystem::permissions(drive.dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::filesystem::path probe = drive.path("PROBE");
    if (std::ofstream(probe)) {
        std::filesystem::remove(probe);
        std::filesystem::permissions(drive.dir(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "running as root: a directory without write permission is still writable";
    }
    bool restart = true;
    const auto shown = saveOnDrive(drive.dir(), restart);
    std::filesystem::permissions(drive.dir(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(shown.count("DISK WRITE PROTECTED!!"));
    EXPECT_FALSE(restart);
    EXPECT_EQ(readFile(drive.path("OLD.PIC")), old);
}

}  // namespace
}  // namespace ds::testing
