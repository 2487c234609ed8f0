#include "disk/ItemReader.h"

#include "base/BasicError.h"
#include "text/NumberText.h"

namespace ds {
namespace {

constexpr int kEndOfFileMark = 0x1A;

}  // namespace

int ItemReader::peek() {
    if (markSeen_) return BlockReader::kEnd;
    int c = bytes_.peek();
    if (c == kEndOfFileMark) {
        markSeen_ = true;
        return BlockReader::kEnd;
    }
    return c;
}

void ItemReader::skipSpaces() {
    while (peek() == ' ') advance();
}

void ItemReader::consumeLineEnd() {
    if (peek() == '\n') advance();
}

// What may follow an item that did not end at its own separator: blanks,
// then one comma or one line end.
void ItemReader::consumeSeparator() {
    skipSpaces();
    int c = peek();
    if (c == ',') {
        advance();
    } else if (c == '\r') {
        advance();
        consumeLineEnd();
    }
}

std::string ItemReader::readQuoted() {
    advance();  // the opening quote
    std::string item;
    for (int c; (c = peek()) != BlockReader::kEnd;) {
        advance();
        if (c == '"') {
            consumeSeparator();
            return item;
        }
        if (c == 0) continue;
        item.push_back(static_cast<char>(c));
        if (item.size() == kMaxItemLength) break;
    }
    return item;
}

std::string ItemReader::readUnquoted(bool endAtSpace, bool& endedBySpace) {
    std::string item;
    endedBySpace = false;
    for (int c; (c = peek()) != BlockReader::kEnd;) {
        advance();
        if (c == ',') break;
        if (c == '\r') {
            consumeLineEnd();
            break;
        }
        if (c == ' ' && endAtSpace) {
            endedBySpace = true;
            break;
        }
        if (c == '\n') {
            // A bare line feed does not end a line; it and a carriage return
            // right after it vanish.
            if (peek() == '\r') advance();
            continue;
        }
        if (c == 0) continue;
        item.push_back(static_cast<char>(c));
        if (item.size() == kMaxItemLength) break;
    }
    return item;
}

template <typename Read>
auto ItemReader::wholeItem(Read read) {
    bytes_.mark();
    bool markSeen = markSeen_;
    try {
        return read();
    } catch (const BasicError& e) {
        // Only a failing disk sends us back; the item's own errors (62, 6)
        // leave it read, as the next item must not be this one again.
        if (e.number == kInputPastEnd || e.number == kOverflow) throw;
        bytes_.rewind();
        markSeen_ = markSeen;
        throw;
    }
}

std::string ItemReader::readString() { return wholeItem([this] { return stringItem(); }); }

int ItemReader::readInteger() { return wholeItem([this] { return integerItem(); }); }

std::string ItemReader::stringItem() {
    skipSpaces();
    if (atEnd()) throw BasicError(kInputPastEnd);
    // Quotes keep the text between them exactly, outer blanks included:
    // that is what they are for in help and font files.
    if (peek() == '"') return readQuoted();
    bool endedBySpace = false;
    std::string item = readUnquoted(false, endedBySpace);
    std::size_t first = item.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    std::size_t last = item.find_last_not_of(' ');
    return item.substr(first, last - first + 1);
}

int ItemReader::integerItem() {
    skipSpaces();
    if (atEnd()) throw BasicError(kInputPastEnd);
    bool endedBySpace = false;
    std::string text = readUnquoted(true, endedBySpace);
    if (endedBySpace) consumeSeparator();
    return nearestInteger(textToNumber(text));
}

}  // namespace ds
