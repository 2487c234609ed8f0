#include <gtest/gtest.h>

#include "host/PointerDrag.h"
#include "host/web/WebKeyboard.h"

namespace ds {
namespace {

PagePointer on(int x, int y) { return PagePointer{Point{x, y}, true}; }
PagePointer off(int x, int y) { return PagePointer{Point{x, y}, false}; }

TEST(PointerDrag, APressOnTheScreenStartsADragThatGivesEachNewPixel) {
    PointerDrag d;
    EXPECT_EQ(d.move(on(5, 5)), std::nullopt);     // nothing pressed
    EXPECT_EQ(d.press(off(0, 3)), std::nullopt);   // beside the screen
    EXPECT_EQ(d.press(on(5, 192)), std::nullopt);  // on the StatusRow
    EXPECT_EQ(d.press(on(639, 199)), std::nullopt);
    EXPECT_EQ(d.move(on(5, 5)), std::nullopt);
    EXPECT_EQ(d.press(on(10, 20)), (Point{10, 20}));
    EXPECT_EQ(d.move(on(10, 20)), std::nullopt);  // the same pixel again
    EXPECT_EQ(d.move(on(11, 20)), (Point{11, 20}));
    EXPECT_EQ(d.move(off(639, 20)), (Point{639, 20}));   // past the screen: its edge
    EXPECT_EQ(d.move(on(639, 195)), (Point{639, 195}));  // a drag goes on over the StatusRow
    d.release();
    EXPECT_EQ(d.move(on(12, 20)), std::nullopt);
    EXPECT_EQ(d.press(on(11, 20)), (Point{11, 20}));  // a new press counts even on the last pixel
}

// While the program is busy a drag may fill half the buffer; beyond that
// the newest point takes the last one's place, and keys still find room.
TEST(PointerDrag, PointsNeverCrowdKeysOutOfTheBuffer) {
    std::deque<KeyEvent> keys;
    for (int i = 0; i < 40; ++i) queuePoint(keys, Point{i, 0}, 32);
    ASSERT_EQ(keys.size(), 16u);
    EXPECT_EQ(keys[14], pointEvent(Point{14, 0}));
    EXPECT_EQ(keys.back(), pointEvent(Point{39, 0}));
    for (int i = 0; i < 16; ++i) keys.push_back(KeyEvent{'a', 0});
    queuePoint(keys, Point{1, 1}, 32);  // a full buffer behind a key takes no point
    EXPECT_EQ(keys.size(), 32u);
    EXPECT_EQ(keys.back(), (KeyEvent{'a', 0}));
}

TEST(PointerDrag, ThePagesPointerAndKeyBarQueueForTheProgram) {
    WebKeyboard k;
    EXPECT_FALSE(k.pointerMove(on(3, 3)));
    EXPECT_TRUE(k.pointerDown(on(3, 4)));
    EXPECT_TRUE(k.pointerMove(on(4, 4)));
    k.focusLost();  // ends the drag
    EXPECT_FALSE(k.pointerMove(on(5, 4)));
    EXPECT_TRUE(k.pressKeys({KeyEvent{0, 0x22}, KeyEvent{'1', 0}}));
    const std::vector<KeyEvent> expected = {pointEvent(Point{3, 4}), pointEvent(Point{4, 4}), KeyEvent{0, 0x22},
                                            KeyEvent{'1', 0}};
    std::vector<KeyEvent> got;
    while (auto e = k.take()) got.push_back(*e);
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(k.pressKeys({}));
}

}  // namespace
}  // namespace ds
