#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ds {

// Where the bytes of a PNG being read come from, in order.
class PngByteSource {
public:
    virtual ~PngByteSource() = default;
    // Up to `size` bytes into `into`: how many came, fewer only at the end
    // of the bytes. False for a failed read, with its errno in `error`.
    [[nodiscard]] virtual bool read(std::uint8_t* into, std::size_t size, std::size_t& got, int& error) noexcept = 0;
    // How many bytes there are in all; what no part of the PNG can exceed.
    virtual std::uint64_t length() const noexcept = 0;
};

class MemoryPngSource final : public PngByteSource {
public:
    explicit MemoryPngSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool read(std::uint8_t* into, std::size_t size, std::size_t& got, int& error) noexcept override;
    std::uint64_t length() const noexcept override { return bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// An open file, read from where it stands; the descriptor stays the caller's.
class FilePngSource final : public PngByteSource {
public:
    FilePngSource(int fd, std::uint64_t length) : fd_(fd), length_(length) {}
    bool read(std::uint8_t* into, std::size_t size, std::size_t& got, int& error) noexcept override;
    std::uint64_t length() const noexcept override { return length_; }

private:
    int fd_;
    std::uint64_t length_;
};

}  // namespace ds
