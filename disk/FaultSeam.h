#pragma once

#include <array>
#include <ctime>
#include <vector>

#include "disk/HostErrors.h"

namespace ds {

// The test seam of the file layer: makes the nth step of one kind fail as
// if the host had reported the given errno (ENOSPC for a full disk, EROFS
// for a write-protected one, ENOMEDIUM for a drive that is not ready, ENOTDIR
// for a missing path ...). Steps are counted from the moment a failure is
// planned; the failure goes through the same mapping as a real one. Reads
// and writes are counted in 128-byte blocks, the steps of the program's
// file operations, though the host reads and writes each file whole.
// A name costs one List per directory searched (two with a drive letter);
// opening a file to read it, one Open. A picture save then makes one Create,
// 129 Writes (one per 128-byte block) and two Commits (the flush, then the
// rename), three over an existing file (the flush, keeping the old file as
// a previous version, the rename). Opening an existing file for records is
// one Open, a missing one one Create (may a file be made there?). The first
// record written makes one Create (the copy records go to) and, over an
// existing file, one Read and one Write (copying it); then each 128-byte
// block costs one Write, made when a record outside it is written or at the
// close, and one Read when a record first lands in a block that already
// holds data; the close makes the Commits of a picture save. A record read
// costs one Read, none for a record of the block in memory. Item and image
// reads make one Read per block they reach.
class FaultSeam {
public:
    // The nth call (1 = the next) of that kind fails, and so do the
    // following `times - 1` calls of the same kind.
    void failAt(HostOperation operation, int nth, int hostError, int times = 1);
    void clear();
    // Counts one call; returns the errno to fake, or 0 to let it run.
    int check(HostOperation operation);
    // Counts up to `count` calls as `check` would one after the other,
    // stopping at the first to fail.
    struct Run {
        long passed;    // calls let run before the one that fails, or all
        int hostError;  // the errno to fake for the next, 0 when none fails
    };
    [[nodiscard]] Run checkRun(HostOperation operation, long count);
    // How many calls have been made to fail so far (clear() keeps it).
    long failuresGiven() const { return given_; }
    // The host's clock as the file layer sees it (the time a previous
    // version is stamped with), set off by `seconds` from the real one: a
    // clock set back, or another computer's on a shared drive.
    void setClockOffset(std::time_t seconds) { clockOffset_ = seconds; }
    std::time_t now() const { return std::time(nullptr) + clockOffset_; }

private:
    struct Plan {
        HostOperation operation;
        long first, last;
        int hostError;
    };
    std::vector<Plan> plans_;
    std::array<long, 6> calls_{};
    long given_ = 0;
    std::time_t clockOffset_ = 0;
};

}  // namespace ds
