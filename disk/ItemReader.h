#pragma once

#include <string>

#include "disk/BlockReader.h"

namespace ds {

inline constexpr std::size_t kMaxItemLength = 255;
// Far more than any font or help page needs: a text file that does not give
// its items within this many bytes is damaged (error 62), and reading it
// costs no more memory than this.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20;

// What a string item keeps of the blanks a quoted item starts with.
enum class QuotedBlanks {
    // Leading blanks, tabs and line feeds go, as from every item: a command
    // string must not start with what its language does not know.
    Strip,
    // Kept: the indentation of a help line is the page's own.
    Keep,
};

// Reads a text file item by item: strings (help lines, glyph commands) and
// integers (glyph advances). Items end at commas and carriage returns; a
// 0x1A byte ends the data for good.
class ItemReader {
public:
    explicit ItemReader(ByteSource& source) : bytes_(source, kMaxTextFileBytes) {}

    // No data left, or the next byte is the end-of-file mark; error 62 when
    // that byte lies past kMaxTextFileBytes.
    bool atEnd() { return peek() == BlockReader::kEnd; }
    // Error 62 when no item is left or the item reaches past
    // kMaxTextFileBytes. When the file fails half way the error is raised
    // and the next read starts the same item again.
    std::string readString(QuotedBlanks quoted = QuotedBlanks::Strip);
    // The same, and error 6 outside -32768..32767.
    int readInteger();

private:
    template <typename Read>
    auto wholeItem(Read read);
    std::string stringItem(QuotedBlanks quoted);
    int integerItem();
    int peek();
    void advance() { bytes_.advance(); }
    void skipSpaces();
    void consumeLineEnd();  // after a carriage return: its line feed
    void consumeSeparator();
    std::string readQuoted();
    std::string readUnquoted(bool endAtSpace, bool& endedBySpace);

    BlockReader bytes_;
    bool markSeen_ = false;
};

}  // namespace ds
