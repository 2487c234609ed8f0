/*
 * Splits the first item off a typed line after skipping leading blanks: a quoted item runs to the
 * next quote or the line's end, another to the first comma.
 */
#include "text/EntryItem.h"

namespace ds {
namespace {

bool onlyBlanks(const std::string& s, std::size_t from) {
    return from >= s.size() || s.find_first_not_of(' ', from) == std::string::npos;
}

}  // namespace

EntryItem splitEntryItem(const std::string& line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    EntryItem item;
    if (line[start] == '"') {
        std::size_t close = line.find('"', start + 1);
        item.text = line.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
        item.extra = close != std::string::npos && !onlyBlanks(line, close + 1);
        return item;
    }
    std::size_t comma = line.find(',', start);
    item.text = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // For a line starting with a comma the text is empty, and npos + 1 wraps to 0, a valid
    // position for erase.
    item.text.erase(item.text.find_last_not_of(' ') + 1);
    item.extra = comma != std::string::npos;
    return item;
}

}  // namespace ds
