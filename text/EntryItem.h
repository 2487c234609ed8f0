#pragma once

#include <string>

namespace ds {

// A typed line taken as one text item, the way a text file's item is read.
struct EntryItem {
    std::string text;
    bool extra = false;  // something other than blanks follows the item
};

EntryItem splitEntryItem(const std::string& line);

}  // namespace ds
