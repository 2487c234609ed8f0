// Draws docs/font-N.png for the fonts DSMF-1.FNT ... DSMF-8.FNT of a data
// directory, with the program's own command executor:
//     dotsmith-fontsheet DATA_DIR OUT_DIR
// The sheets are stretched to square pixels (2 across, 4.8 down per page
// pixel) so that they look as they would on the old monitor.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "display/BlockReader.h"
#include "display/ItemReader.h"
#include "lettering/FontSheet.h"

namespace {

// With these factors a page of 640 x 200 would become 1280 x 960, which is 4:3.
constexpr int kAcross = 2;
constexpr double kDown = 4.8;

// Fills the table in its own order, one integer and then one string for each entry. The items are
// read in sequence, so swapping the two reads would put every later one out of step. False means
// only that the file could not be opened.
bool readFont(const std::string& path, ds::FontTable& table) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ds::MemorySource source(bytes.data(), bytes.size());
    ds::ItemReader items(source);
    for (ds::FontEntry& e : table) {
        e.advance = items.readInteger();
        e.commands = items.readString();
    }
    return true;
}

// Expects width * height bytes in grey, row after row without padding, one byte a pixel.
bool writeGreyPng(const std::string& path, const std::vector<std::uint8_t>& grey, int width,
                  int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info structure needs the write structure. If either is null, ok is false and no picture
    // is written.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && !setjmp(png_jmpbuf(png));
    if (ok) {
        std::vector<png_bytep> rows(static_cast<std::size_t>(height));
        // The rows point into grey and copy nothing, so grey must outlive the write. The cast is
        // there for libpng's type: writing does not change the pixels.
        for (int y = 0; y < height; ++y)
            rows[y] = const_cast<png_bytep>(grey.data() + static_cast<std::size_t>(y) * width);
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_rows(png, info, rows.data());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    }
    // Accepts null pointers, so it also serves when one of the structures was not made.
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that the file is closed even when ok is false. Buffered bytes may
    // reach the disk only here, so its result counts too.
    return std::fclose(file) == 0 && ok;
}

bool writeSheet(const ds::FontSheet& sheet, const std::string& path) {
    const int width = sheet.width() * kAcross;
    // Cut to a whole number, so y / kDown below stays under sheet.height for the last row.
    const int height = static_cast<int>(sheet.height * kDown);
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(width) * height);
    // Each output pixel takes the page pixel it falls in. As 4.8 is not whole, page rows differ in
    // height: output rows 0 to 4 show page row 0, 5 to 9 row 1, and 20 to 23 row 4, making 24 rows
    // for 5.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grey[static_cast<std::size_t>(y) * width + x] =
                sheet.pixel(x / kAcross, static_cast<int>(y / kDown)) ? 255 : 0;
    return writeGreyPng(path, grey, width, height);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dotsmith-fontsheet DATA_DIR OUT_DIR\n";
        return 2;
    }
    // A font that fails is counted and skipped, so one bad file does not stop the other sheets.
    int failures = 0;
    for (int n = 1; n <= 8; ++n) {
        const std::string key = std::to_string(n);
        ds::FontTable table;
        const std::string font = std::string(argv[1]) + "/DSMF-" + key + ".FNT";
        try {
            // Thrown so that a file that does not open is reported by the same handler as one
            // whose contents cannot be read.
            if (!readFont(font, table)) throw std::runtime_error("cannot open");
        } catch (const std::exception& e) {
            std::cerr << font << ": " << e.what() << "\n";
            ++failures;
            continue;
        }
        const std::string out = std::string(argv[2]) + "/font-" + key + ".png";
        if (!writeSheet(ds::renderFontSheet(table, key), out)) {
            std::cerr << out << ": cannot write\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
