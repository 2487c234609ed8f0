#include <gtest/gtest.h>

#include "lettering/FontSheet.h"

namespace ds {
namespace {

std::vector<std::pair<int, int>> litPixels(const FontSheet& sheet) {
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y)) lit.push_back({x, y});
    return lit;
}

TEST(FontSheet, DrawsEachGlyphOnceFromItsPlaceOnTheLine) {
    FontTable table;
    table['A' - 32] = {10, "R4"};
    table['B' - 32] = {10, "U3"};
    const FontSheet sheet = renderFontSheet(table, "5");
    ASSERT_EQ(sheet.pages.size(), 1u);
    // A on the first line at the margin, B one advance further; B rises 3
    // rows, so the line stands 3 rows below the margin.
    const std::vector<std::pair<int, int>> expected = {{16, 6}, {16, 7}, {16, 8}, {6, 9}, {7, 9},
                                                       {8, 9},  {9, 9},  {10, 9}, {16, 9}};
    EXPECT_EQ(litPixels(sheet), expected);
}

TEST(FontSheet, LongTablesGoOnToFurtherPagesAndBadStringsDoNotStopIt) {
    FontTable table;
    for (FontEntry& e : table) e = {60, "BU40R20Q"};
    const FontSheet sheet = renderFontSheet(table, "4");
    EXPECT_GT(sheet.pages.size(), 2u);
    EXPECT_LE(sheet.height, static_cast<int>(sheet.pages.size()) * kPageHeight);
    EXPECT_FALSE(litPixels(sheet).empty());
}

}  // namespace
}  // namespace ds
