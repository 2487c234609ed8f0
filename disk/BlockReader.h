#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ds {

// Where a reader gets its bytes: a file on the host, or memory in tests.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes; 0 only at the end. Errors are raised as ProgramError.
    virtual std::size_t read(std::uint8_t* data, std::size_t size) = 0;
};

// Reads a source in 128-byte blocks, as the disk delivers them, and hands
// the bytes out one at a time. From a mark on it keeps what it handed out,
// so that a reader whose source failed half way can start again there.
// A source longer than `limit` bytes is refused, with error 62, when the
// reader needs the byte past it, so what is kept never grows beyond it.
class BlockReader {
public:
    static constexpr std::size_t kBlockSize = 128;
    static constexpr int kEnd = -1;
    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

    explicit BlockReader(ByteSource& source, std::size_t limit = kNoLimit) : source_(source), limit_(limit) {}

    // The next byte, or kEnd when none is left.
    int peek();
    void advance() { ++position_; }
    // Copies up to `size` bytes; fewer when the source ends.
    std::size_t readInto(std::uint8_t* data, std::size_t size);

    // Remember this place (and forget the one before).
    void mark();
    // Back to the last mark.
    void rewind() { position_ = 0; }

private:
    bool fill();

    ByteSource& source_;
    std::size_t limit_;
    std::size_t taken_ = 0;  // bytes the source has delivered
    bool overLimit_ = false;
    // The bytes from the mark (or the current block) on; position_ is the
    // next one to hand out.
    std::vector<std::uint8_t> window_;
    std::size_t position_ = 0;
    bool keeping_ = false;
    bool exhausted_ = false;
};

// A ByteSource over bytes in memory.
class MemorySource : public ByteSource {
public:
    MemorySource(const void* data, std::size_t size) : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}
    std::size_t read(std::uint8_t* data, std::size_t size) override;

private:
    const std::uint8_t* data_;
    std::size_t size_, position_ = 0;
};

}  // namespace ds
