/*
 * Reads input files and puts output files in place through POSIX descriptors, turning system
 * errors into ConvertError texts. InputFile vets and owns an open input, and readInputFile builds
 * on it to load the contents. checkOutputPath is the early refusal; writeOutputFile then fills a
 * temporary file, flushes it, and only afterwards gives it the final name. Descriptor closes
 * whatever is still open when an exception leaves one of these functions.
 */
#include "convert/ConvertFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "convert/ConvertError.h"
#include "disk/HostFile.h"

namespace ds {
namespace {

// 256 MiB. The limit applies to readInputFile alone; an InputFile used directly may be longer.
constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;

[[noreturn]] void fail(const std::string& what, int error) { throw ConvertError(what + ": " + std::strerror(error)); }

// Sole owner of a descriptor. release() hands it on and leaves -1 behind, so the destructor does
// not close it a second time.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// write may take only part of the data, so it is repeated from where it stopped, and an
// interrupted call is retried. A result of 0 sets no errno, so it is reported as EIO instead of
// looping forever.
void writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write", n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
}

// The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
// result is 0644.
mode_t creationMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

InputFile::InputFile(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from waiting on a named pipe with no writer; the type check below
    // then turns the pipe away. The local Descriptor matters because a constructor that throws
    // does not run ~InputFile.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) fail("cannot open", errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fail("cannot open", errno);
    if (S_ISDIR(st.st_mode)) throw ConvertError("is a directory, not a file");
    if (!S_ISREG(st.st_mode)) throw ConvertError("not a regular file");
    if (st.st_size == 0) throw ConvertError("empty file");
    length_ = static_cast<std::uint64_t>(st.st_size);
    fd_ = fd.release();
}

InputFile::~InputFile() { ::close(fd_); }

std::vector<std::uint8_t> readInputFile(const std::filesystem::path& path) {
    const InputFile file(path);
    if (file.length() > kMaxInputBytes) throw ConvertError("file too large to convert");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.length()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot read", errno);
        if (n == 0) break;  // shrank while we read: take what is there
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero bytes left at the end if the file shrank; one that shrank to nothing counts
    // as empty.
    bytes.resize(done);
    if (bytes.empty()) throw ConvertError("empty file");
    return bytes;
}

void checkOutputPath(const std::filesystem::path& input, const std::filesystem::path& output, bool force) {
    std::error_code ec;
    // Compares the files themselves, not the spelling of their paths, and comes before the test of
    // force, so force cannot lift it. An output that does not exist yet compares as different.
    if (std::filesystem::equivalent(input, output, ec))
        throw ConvertError("is the input file; the input is never overwritten");
    const auto status = std::filesystem::status(output, ec);
    if (std::filesystem::is_directory(status)) throw ConvertError("is a directory");
    if (std::filesystem::exists(status) && !force) throw ConvertError("already exists (give --force to replace it)");
}

void writeOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool force) {
    // The temporary file shares the output's folder because rename and link work only within one
    // file system. For out.png its name starts as .out.png.XXXXXX, and mkstemp overwrites the X's
    // in the string itself.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    Descriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0) fail("cannot create", errno);
    try {
        writeAll(fd.get(), bytes);
        // mkstemp creates the file private to its owner, so the usual permissions are set here.
        // The fsync precedes the naming below, so the final name is not given to data still
        // waiting to be written.
        if (::fchmod(fd.get(), creationMode()) != 0 || ::fsync(fd.get()) != 0) fail("cannot write", errno);
        // close can report a late write error, so its result is checked too.
        if (::close(fd.release()) != 0) fail("cannot write", errno);
        if (force) {
            if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot create", errno);
        } else {
            // A hard link is made only where no file is: nothing that
            // appeared since the check is replaced.
            if (::link(temp.c_str(), path.c_str()) == 0) {
                ::unlink(temp.c_str());
            } else if (errno == EEXIST) {
                throw ConvertError("already exists (give --force to replace it)");
            } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
                // A file system without hard links: check, then rename.
                struct stat st {};
                // lstat does not follow links, so even a link that points nowhere counts as an
                // existing output.
                if (::lstat(path.c_str(), &st) == 0) throw ConvertError("already exists (give --force to replace it)");
                if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot create", errno);
            } else {
                fail("cannot create", errno);
            }
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // The new name is only on the disk once its folder is.
    flushDirectory(dir);
}

}  // namespace ds
