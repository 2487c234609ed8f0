#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace ds {

// An output file written as it goes and put in place only when it is whole:
// the bytes go to a scratch file beside the destination (beside the file a
// link names, so the link stays a link), which replaces it at commit(). A
// file that is not finished, or fails, is removed and leaves whatever stood
// under the name before as it was. A destination that is no regular file (a
// pipe, a terminal, /dev/null) is written directly, as nothing there can be
// replaced.
class OutputFile {
public:
    // Nullopt when the file cannot be made: no such directory, a directory
    // or a link to nothing in its place, a file there no one may write.
    [[nodiscard]] static std::optional<OutputFile> create(const std::string& path);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // False once any write has failed (a full disk); the rest are then ignored.
    [[nodiscard]] bool write(const std::uint8_t* data, std::size_t size);
    [[nodiscard]] bool write(std::string_view bytes) {
        return write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }

    // Flushes the file to the disk and puts it in place; false (and nothing
    // changed under the name) when any step of it, or any write, failed.
    [[nodiscard]] bool commit();

private:
    OutputFile(int fd, std::filesystem::path destination, std::filesystem::path scratch);
    // A scratch file beside the destination, taking over `old`'s owner and mode.
    static std::optional<OutputFile> beside(const std::filesystem::path& destination, const struct stat* old);
    // The destination itself, for what cannot be replaced.
    static std::optional<OutputFile> inPlace(const std::filesystem::path& destination);
    [[nodiscard]] bool flushBuffer();
    void abandon() noexcept;

    int fd_ = -1;
    std::filesystem::path destination_;
    std::filesystem::path scratch_;  // empty when written in place
    std::vector<std::uint8_t> buffer_;
    bool failed_ = false;
};

// Writes the bytes to the file as OutputFile does, in one go.
[[nodiscard]] bool writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace ds
