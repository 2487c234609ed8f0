#pragma once

namespace ds {

// Copies all of the file `from` to the file `to`, from offset 0, and gives
// `to` the same length; the holes of a sparse file stay holes, so a file
// that is large on paper costs no more room in its copy. 0, or the errno of
// what failed.
int copyWholeFile(int from, int to) noexcept;

}  // namespace ds
