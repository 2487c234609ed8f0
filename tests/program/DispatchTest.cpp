/*
 * Checks findTool's answer for single key codes: null for unbound codes, one exact tool by
 * address, or just some tool.
 */
#include <gtest/gtest.h>

#include "editor/MainLoopTools.h"
#include "program/Dispatch.h"

namespace ds {
namespace {

TEST(Dispatch, UnboundCodesHaveNoTool) {
    // Ctrl-F6, Alt-A, Alt-Q and a code past the tables.
    for (int code : {0x63, 0x1E, 0x10, 0x85, 0x00})
        EXPECT_EQ(findTool(static_cast<std::uint8_t>(code)), nullptr) << code;
}

TEST(Dispatch, MainLoopKeysReachTheirTools) {
    EXPECT_EQ(findTool(0x3B), &cursorDotToggleTool);
    EXPECT_EQ(findTool(0x40), &exitQuestionTool);
    EXPECT_EQ(findTool(0x41), &stepSizeTool);
    EXPECT_EQ(findTool(0x42), &beepOnlyTool);
    EXPECT_EQ(findTool(0x62), &beepOnlyTool);
    // For these codes only a binding is required, so the test does not notice when one moves to
    // another tool.
    for (int code : {0x48, 0x4B, 0x4D, 0x50, 0x47, 0x49, 0x4F, 0x51})
        EXPECT_NE(findTool(static_cast<std::uint8_t>(code)), nullptr) << code;
}

}  // namespace
}  // namespace ds
