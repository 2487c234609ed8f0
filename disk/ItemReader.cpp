#include "disk/ItemReader.h"

#include <algorithm>

#include "base/ProgramError.h"
#include "text/NumberText.h"

namespace ds {
namespace {

constexpr int kEndOfFileMark = 0x1A;
constexpr const char* kLeadingBlanks = " \t\n";

std::string withoutLeadingBlanks(std::string item) {
    return item.erase(0, std::min(item.find_first_not_of(kLeadingBlanks), item.size()));
}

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
        // Quotes hold every byte up to the closing one, NUL bytes included.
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
    } catch (const ProgramError& e) {
        // Only a failing disk sends us back; the item's own errors (62, 6)
        // leave it read, as the next item must not be this one again.
        if (e.number == kInputPastEnd || e.number == kOverflow) throw;
        bytes_.rewind();
        markSeen_ = markSeen;
        throw;
    }
}

std::string ItemReader::readString(QuotedBlanks quoted) {
    return wholeItem([this, quoted] { return stringItem(quoted); });
}

int ItemReader::readInteger() {
    return wholeItem([this] { return integerItem(); });
}

std::string ItemReader::stringItem(QuotedBlanks quoted) {
    skipSpaces();
    if (atEnd()) throw ProgramError(kInputPastEnd);
    // Quotes keep the blanks at the end; those at the start only when asked.
    if (peek() == '"') {
        std::string item = readQuoted();
        return quoted == QuotedBlanks::Keep ? item : withoutLeadingBlanks(std::move(item));
    }
    bool endedBySpace = false;
    std::string item = withoutLeadingBlanks(readUnquoted(false, endedBySpace));
    return item.erase(item.find_last_not_of(' ') + 1);
}

int ItemReader::integerItem() {
    skipSpaces();
    if (atEnd()) throw ProgramError(kInputPastEnd);
    bool endedBySpace = false;
    std::string text = readUnquoted(true, endedBySpace);
    if (endedBySpace) consumeSeparator();
    return nearestInteger(textToNumber(text));
}

}  // namespace ds
