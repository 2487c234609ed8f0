#include "soak/DriveContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "disk/ScratchFiles.h"

namespace ds::soak {
namespace {

namespace fs = std::filesystem;

// The names the soak types, as files of the two kinds it saves, and a help
// page and a font (never planted as files: the soak reads the real ones).
const char* const kPlantNames[] = {"A.PIC",       "B.PIC",       "PIC1.PIC",  "X.PIC",      "Q.PIC",
                                   "DEFAULT.PIC", "A.PTN",       "B.PTN",     "PIC1.PTN",   "X.PTN",
                                   "Q.PTN",       "DEFAULT.PTN", "SUB/A.PIC", "DSMF-8.FNT", "DSM-3.HLP"};

enum Kind { Nothing, Regular, Oversized, Pipe, Directory, LinkToFile, LinkToDirectory, LinkToDevice, Dangling, kKinds };

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string randomBytes(std::mt19937_64& random, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(random());
    return s;
}

// A picture header, then whatever: some real size, or far past any.
std::string someFile(const fs::path& name, std::mt19937_64& random) {
    const bool picture = name.extension() == ".PIC";
    std::string bytes = picture ? std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7) : std::string();
    return bytes + randomBytes(random, static_cast<std::size_t>(random() % (picture ? 17000 : 9000)));
}

// Big on paper, small on the disk: data at the start and at the far end.
void oversized(const fs::path& p, std::mt19937_64& random) {
    writeBytes(p, someFile(p, random));
    const int fd = ::open(p.c_str(), O_WRONLY);
    const std::string tail = randomBytes(random, 4096);
    const off_t far = static_cast<off_t>(16 + random() % 16) << 20;  // 16-31 MB
    if (fd >= 0) {
        [[maybe_unused]] ssize_t put = ::pwrite(fd, tail.data(), tail.size(), far);
        ::close(fd);
    }
}

}  // namespace

DriveContents::DriveContents(const fs::path& drive, const fs::path& outside, std::uint64_t seed)
    : drive_(drive), outside_(outside) {
    std::mt19937_64 random(seed);
    fs::create_directories(outside_);
    for (const char* name : kPlantNames) {
        const bool data = fs::path(name).extension() == ".FNT" || fs::path(name).extension() == ".HLP";
        // Most names stay free, so that saves have somewhere to go; the
        // rest get one of the kinds.
        int kind = static_cast<int>(random() % (kKinds + 12));
        if (kind >= kKinds) kind = Nothing;
        if (data && (kind == Regular || kind == Oversized)) kind = Pipe;
        plant(name, kind, random);
    }
    plantLookalikes();
    for (const auto& e : fs::directory_iterator(outside_)) outsideNames_.push_back(e.path().filename().string());
    std::sort(outsideNames_.begin(), outsideNames_.end());
}

void DriveContents::plant(const fs::path& name, int kind, std::mt19937_64& random) {
    const fs::path p = drive_ / name;
    std::error_code ec;
    if (kind != Nothing) fs::remove(p, ec);  // a help page or font copied in before
    const std::string offName = "off-" + name.filename().string();
    switch (kind) {
        case Nothing: return;
        case Regular: writeBytes(p, someFile(p, random)); return;
        case Oversized:
            oversized(p, random);
            ++oversized_;
            return;
        case Pipe: ::mkfifo(p.c_str(), 0644); break;
        case Directory: fs::create_directory(p); break;
        case LinkToFile:
            writeBytes(outside_ / offName, someFile(p, random));
            fs::create_symlink(outside_ / offName, p);
            break;
        case LinkToDirectory:
            fs::create_directory(outside_ / (offName + ".d"));
            fs::create_symlink(outside_ / (offName + ".d"), p);
            break;
        case LinkToDevice:
            // A device of our own, as /dev/null, where the machine lets us make
            // one, else a pipe: never a device of the machine, which a program
            // writing through the link would replace.
            if (::mknod((outside_ / offName).c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                ::mkfifo((outside_ / offName).c_str(), 0666);
            fs::create_symlink(outside_ / offName, p);
            break;
        case Dangling: fs::create_symlink(outside_ / (offName + ".gone"), p); break;
    }
    // A link to a file is a user's file seen through the link: the drive's
    // watch sees it changed only by saves. What is not a file must stay.
    if (kind != LinkToFile) remember(p);
}

// Files the start-up clean-up must leave, whatever they look like.
void DriveContents::plantLookalikes() {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string leftover = scratchNameFor("A.PIC", gone, 1);
    fs::create_directories(drive_ / "B");
    // D, a letter the soak's random names never type: a save through the
    // link would go off the drive, where the watch does not look.
    fs::create_directories(outside_ / "off-D.d");
    fs::create_directories(outside_ / "off-versions.d");
    const fs::path users[] = {drive_ / ".notes.txt.2024-01.tmp",
                              drive_ / ".Holiday photo 2024.2023-12.tmp",
                              drive_ / "B" / ".Tax return.2023-04.tmp",
                              outside_ / "off-D.d" / leftover,
                              outside_ / "off-versions.d" / scratchNameFor("A.20261225-023000.PIC", gone, 1),
                              outside_ / "off-scratch"};
    for (const fs::path& p : users) {
        writeBytes(p, "the user's own " + p.filename().string());
        remember(p);
    }
    const std::pair<const char*, fs::path> links[] = {
        {"D", outside_ / "off-D.d"},
        {"B/.versions", outside_ / "off-versions.d"},
        {"", outside_ / "off-scratch"},  // the scratch name itself
        {"dotsmith-20270102-011500.png", outside_ / "off-scratch"},
        {"dotsmith-20270102-011500-640x200.png", outside_ / "off-print.png"},
    };
    for (const auto& [name, target] : links) {
        const fs::path p = drive_ / (*name ? fs::path(name) : fs::path(leftover));
        fs::create_symlink(target, p);
        remember(p);
    }
}

void DriveContents::remember(const fs::path& path) {
    std::error_code ec;
    Special s{path, fs::symlink_status(path, ec).type(), {}, {}};
    if (s.type == fs::file_type::symlink) s.linkTarget = fs::read_symlink(path, ec);
    if (s.type == fs::file_type::regular) {
        std::ifstream in(path, std::ios::binary);
        s.contents.assign(std::istreambuf_iterator<char>(in), {});
    }
    specials_.push_back(s);
}

std::string DriveContents::check() const {
    std::error_code ec;
    for (const Special& s : specials_) {
        const auto type = fs::symlink_status(s.path, ec).type();
        if (type != s.type) return s.path.filename().string() + " is no longer what it was";
        if (type == fs::file_type::symlink && fs::read_symlink(s.path, ec) != s.linkTarget)
            return s.path.filename().string() + " now links elsewhere";
        if (type == fs::file_type::directory && !fs::is_empty(s.path, ec))
            return "something was written into the directory " + s.path.filename().string();
        if (type == fs::file_type::regular) {
            std::ifstream in(s.path, std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(in), {}) != s.contents)
                return s.path.filename().string() + " changed";
        }
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(outside_, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    if (names != outsideNames_) return "the directory off the drive gained or lost a file";
    return {};
}

}  // namespace ds::soak
