#pragma once

// The allocator of this test program: every operator new of the process
// goes through it, so that a test can make one chosen allocation fail.

namespace ds::testing::allocation {

// The nth allocation from now (1 = the next) throws std::bad_alloc; 0 none.
void failNth(long n);
// True once the allocation chosen by failNth has failed.
bool hasFailed();
// Allocations made since the last reset, failed ones included.
long made();
void resetCount();

}  // namespace ds::testing::allocation
