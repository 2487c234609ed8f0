/*
 * Checks undo on two levels: the byte difference between two pages, and the history that records
 * pages as steps. A difference is computed from one page to another, then applied in place, and
 * the same bytes must lead both forward and back. The history is driven through record, undo and
 * redo, and its step and byte counts are held against limits. Pages are compared by their bytes
 * throughout.
 */
#include "history/PageHistory.h"

#include <gtest/gtest.h>

#include <random>

#include "history/PageDifference.h"

namespace ds {
namespace {

// Bytes not listed keep the value of a fresh Canvas, so a test names only the few places where its
// page differs from a blank one.
Canvas pageWith(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    Canvas c;
    for (auto [at, value] : bytes) c.bytes[static_cast<std::size_t>(at)] = value;
    return c;
}

TEST(PageDifference, TurnsEachPageIntoTheOtherAndCostsAboutWhatChanged) {
    std::mt19937 random(7);
    Canvas whole;
    for (auto& b : whole.bytes) b = static_cast<std::uint8_t>(random());
    const struct {
        const char* name;
        Canvas from, to;
        // Upper bound on the size of the difference in bytes. Two equal pages must give an empty
        // one, and a whole changed page may cost at most 8 bytes over its own size.
        std::size_t atMost;
    } cases[] = {
        {"same", Canvas{}, Canvas{}, 0},
        {"first and last byte", Canvas{}, pageWith({{0, 1}, {kCanvasBytes - 1, 0x80}}), 8},
        {"a short gap stays in the run", Canvas{}, pageWith({{100, 1}, {102, 2}}), 6},
        {"far apart", Canvas{}, pageWith({{5, 1}, {9000, 2}}), 8},
        {"whole page", Canvas{}, whole, kCanvasBytes + 8},
        {"whole page back", whole, Canvas{}, kCanvasBytes + 8},
    };
    for (const auto& c : cases) {
        const auto d = pageDifference(c.from, c.to);
        EXPECT_LE(d.size(), c.atMost) << c.name;
        Canvas page = c.from;
        applyDifference(page, d);
        EXPECT_EQ(page.bytes, c.to.bytes) << c.name;
        // Applying the same difference a second time must take the page back, which is why one
        // stored difference can serve both undo and redo.
        applyDifference(page, d);
        EXPECT_EQ(page.bytes, c.from.bytes) << c.name;
    }
}

TEST(PageDifference, ADamagedDifferenceNeverWritesOffThePage) {
    Canvas page;
    // The start lies beyond the page, so none of the five data bytes may land anywhere.
    const std::vector<std::uint8_t> tooFar{0xFF, 0xFF, 0x03, 0x05, 1, 2, 3, 4, 5};
    applyDifference(page, tooFar);
    EXPECT_EQ(page.bytes, Canvas{}.bytes);
    // The last byte of the page, then four that are not there.
    const std::vector<std::uint8_t> runsOver{0xFF, 0x7F, 0x05, 9, 9, 9, 9, 9};
    applyDifference(page, runsOver);
    Canvas expected;
    expected.bytes[kCanvasBytes - 1] = 9;
    EXPECT_EQ(page.bytes, expected.bytes);
}

TEST(PageHistory, UndoesAndRedoesInOrderAndANewStepDropsTheRedoSteps) {
    const Canvas a, b = pageWith({{1, 1}}), c = pageWith({{1, 1}, {2, 2}}), d = pageWith({{3, 3}});
    PageHistory h(a);
    // Recording the page that is already current returns false and adds no step.
    EXPECT_FALSE(h.record(a));
    EXPECT_TRUE(h.record(b));
    EXPECT_TRUE(h.record(c));
    EXPECT_EQ(h.undo().bytes, b.bytes);
    EXPECT_EQ(h.undo().bytes, a.bytes);
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.redo().bytes, b.bytes);
    // The history stands at b with c still ahead. Recording d discards c, leaving the two steps a
    // to b and b to d.
    EXPECT_TRUE(h.record(d));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.stepCount(), 2u);
    EXPECT_EQ(h.undo().bytes, b.bytes);
    EXPECT_EQ(h.redo().bytes, d.bytes);
}

TEST(PageHistory, KeepsAThousandWholePageStepsAndDropsTheOldestBeyondItsLimits) {
    Canvas lit;
    lit.bytes.fill(0xFF);
    PageHistory h{Canvas{}};
    // Even turns record the lit page and odd turns the blank one, so each page differs from the
    // one before and counts as a step, starting from blank.
    for (int i = 0; i < 1001; ++i) ASSERT_TRUE(h.record(i % 2 ? Canvas{} : lit));
    EXPECT_EQ(h.stepCount(), 1001u);
    EXPECT_LE(h.byteCount(), std::size_t(64) << 20);

    PageHistory small(Canvas{}, HistoryLimits{3, std::size_t(64) << 20});
    for (int i = 1; i <= 5; ++i) small.record(pageWith({{i, 1}}));
    EXPECT_EQ(small.stepCount(), 3u);
    int undone = 0;
    while (small.canUndo()) {
        small.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 3);
    // Five steps under a limit of three leave steps 3, 4 and 5. Undoing those ends on the page
    // that step 2 made, not on the blank start.
    EXPECT_EQ(small.current().bytes, pageWith({{2, 1}}).bytes) << "the oldest two went";

    // Here the byte limit decides, not the 1000 steps. It has room for about three whole-page
    // differences, and old steps must go without emptying the history.
    PageHistory tight(Canvas{}, HistoryLimits{1000, 3 * (kCanvasBytes + 200)});
    for (int i = 0; i < 10; ++i) tight.record(i % 2 ? Canvas{} : lit);
    EXPECT_LE(tight.byteCount(), 3u * (kCanvasBytes + 200));
    EXPECT_GE(tight.stepCount(), 2u);
}

}  // namespace
}  // namespace ds
