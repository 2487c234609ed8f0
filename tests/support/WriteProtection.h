#pragma once

// Files and directories the host refuses to write, for the tests of how the
// program takes a refusal. Root is not stopped by a file's mode, so for root
// the immutable attribute is set as well, where the file system has it.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ds::testing {

// The immutable attribute on a file or directory while this lives; set()
// tells whether it took.
class ImmutableAttribute {
public:
    ImmutableAttribute() = default;
    ImmutableAttribute(const ImmutableAttribute&) = delete;
    ImmutableAttribute& operator=(const ImmutableAttribute&) = delete;
    ~ImmutableAttribute() { clear(); }

    bool set(const std::filesystem::path& path, int openFlags = O_RDONLY) {
        fd_ = ::open(path.c_str(), openFlags);
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            int locked = flags | FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &locked) == 0;
            oldFlags_ = flags;
        }
        return set_;
    }
    bool isSet() const { return set_; }
    // Gives the old flags back.
    void clear() {
        if (set_) ::ioctl(fd_, FS_IOC_SETFLAGS, &oldFlags_);
        if (fd_ >= 0) ::close(fd_);
        set_ = false;
        fd_ = -1;
    }

private:
    int fd_ = -1, oldFlags_ = 0;
    bool set_ = false;
};

// Makes one file read-only (mode 0444) and, for root, immutable as well.
// Undone when it goes. active() tells whether the host now refuses to open
// the file for writing.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file) : file_(file) {
        ::chmod(file.c_str(), 0444);
        if (::geteuid() == 0) attribute_.set(file);
        int probe = ::open(file.c_str(), O_RDWR);
        if (probe >= 0) ::close(probe);
        active_ = probe < 0;
    }
    ~ReadOnlyFile() {
        attribute_.clear();  // an immutable file's mode cannot change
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
    ImmutableAttribute attribute_;
    bool active_ = false;
};

// Makes a directory unwritable: by its permissions (0555, still searchable),
// or for root by the immutable attribute. Undone at the end.
class WriteProtectedDirectory {
public:
    explicit WriteProtectedDirectory(const std::filesystem::path& dir) : dir_(dir) {
        if (::geteuid() != 0)
            byPermissions_ = ::chmod(dir.c_str(), 0555) == 0;
        else
            attribute_.set(dir, O_RDONLY | O_DIRECTORY);
    }
    ~WriteProtectedDirectory() {
        if (byPermissions_) ::chmod(dir_.c_str(), 0755);
    }
    WriteProtectedDirectory(const WriteProtectedDirectory&) = delete;
    WriteProtectedDirectory& operator=(const WriteProtectedDirectory&) = delete;

    bool active() const { return byPermissions_ || attribute_.isSet(); }

private:
    std::filesystem::path dir_;
    ImmutableAttribute attribute_;
    bool byPermissions_ = false;
};

}  // namespace ds::testing
