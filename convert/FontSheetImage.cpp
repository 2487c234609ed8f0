/*
 * Turns the bytes of a font file into a one-bit picture of its sheet. fontTableOfFile parses the
 * entries, fontKeyOf takes the layout key from the file name, and fontSheetImage passes both to
 * the sheet renderer and copies the pixels out.
 */
#include "convert/FontSheetImage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/ProgramError.h"
#include "convert/ConvertError.h"
#include "disk/BlockReader.h"
#include "disk/ItemReader.h"
#include "lettering/FontSheet.h"

namespace ds {

FontTable fontTableOfFile(std::span<const std::uint8_t> file) {
    MemorySource source(file.data(), file.size());
    ItemReader items(source);
    FontTable table;
    // Number, from 1, of the item being read, so item - 1 have been read whole. A file that ends
    // inside the second entry's advance fails at item 3 and is said to end after 2.
    int item = 1;
    try {
        for (FontEntry& e : table) {
            e.advance = items.readInteger();
            ++item;
            e.commands = items.readString();
            ++item;
        }
    } catch (const ProgramError& e) {
        if (e.number == kInputPastEnd)
            throw ConvertError("not a font file: it ends after " + std::to_string(item - 1) + " of the " +
                               std::to_string(2 * kFontEntries) + " items of a font");
        throw ConvertError("not a font file: item " + std::to_string(item) +
                           " should be a number from -32768 to 32767");
    }
    return table;
}

// Upper case serves only the comparison; the key keeps its own letter case. For dsmf-k.fnt, 10
// characters less 5 in front and 4 behind leave "k". A name with nothing between the two parts
// gives no key.
std::string fontKeyOf(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string head = "DSMF-", tail = ".FNT";
    if (name.size() <= head.size() + tail.size() || name.rfind(head, 0) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return {};
    // The key as typed at the prompt: the original spelling of that part.
    const std::string original = std::filesystem::path(path).filename().string();
    return original.substr(head.size(), original.size() - head.size() - tail.size());
}

OneBitImage fontSheetImage(const FontTable& table, const std::string& fontKey) {
    const FontSheet sheet = renderFontSheet(table, fontKey);
    // A sheet without rows still gives an image one unlit row high.
    OneBitImage image(sheet.width(), std::max(1, sheet.height));
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width(); ++x) image.set(x, y, sheet.pixel(x, y));
    return image;
}

}  // namespace ds
