#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ds::testing {

// Makes one file read-only (mode 0444) and, for root, whom the mode does
// not stop, immutable as well. Undone when it goes. active() tells whether
// the host now refuses to open the file for writing.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file) : file_(file) {
        ::chmod(file.c_str(), 0444);
        if (::geteuid() == 0) {
            fd_ = ::open(file.c_str(), O_RDONLY);
            int flags = 0;
            if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
                int locked = flags | FS_IMMUTABLE_FL;
                byAttribute_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &locked) == 0;
                oldFlags_ = flags;
            }
        }
        int probe = ::open(file.c_str(), O_RDWR);
        if (probe >= 0) ::close(probe);
        active_ = probe < 0;
    }
    ~ReadOnlyFile() {
        if (byAttribute_) ::ioctl(fd_, FS_IOC_SETFLAGS, &oldFlags_);
        if (fd_ >= 0) ::close(fd_);
        ::chmod(file_.c_str(), 0644);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool active() const { return active_; }
    std::string why() const {
        return "the host still lets this process write " + file_.string() +
               " after chmod 0444 (and the immutable attribute, for root)";
    }

private:
    std::filesystem::path file_;
    int fd_ = -1, oldFlags_ = 0;
    bool byAttribute_ = false, active_ = false;
};

}  // namespace ds::testing
