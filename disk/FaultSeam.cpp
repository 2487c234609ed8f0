/*
 * Counts calls per kind of operation and compares the running number with the planned ranges, so
 * that a chosen call gets a fake errno.
 */
#include "disk/FaultSeam.h"

#include <algorithm>

namespace ds {

void FaultSeam::failAt(HostOperation op, int nth, int hostError, int times) {
    // With 5 calls counted, nth 2 and times 3 give first 7 and last 9.
    long first = calls_[static_cast<int>(op)] + std::max(nth, 1);
    plans_.push_back({op, first, first + std::max(times, 1) - 1, hostError});
}

void FaultSeam::clear() {
    plans_.clear();
    calls_.fill(0);
}

int FaultSeam::check(HostOperation op) {
    long n = ++calls_[static_cast<int>(op)];
    for (const Plan& p : plans_)
        if (p.operation == op && n >= p.first && n <= p.last) {
            ++given_;
            return p.hostError;
        }
    return 0;
}

FaultSeam::Run FaultSeam::checkRun(HostOperation op, long count) {
    long& calls = calls_[static_cast<int>(op)];
    const Plan* failing = nullptr;
    long at = calls + count + 1;  // the first call to fail, past the run when none
    for (const Plan& p : plans_) {
        const long first = std::max(p.first, calls + 1);
        if (p.operation == op && first <= p.last && first < at) {
            at = first;
            failing = &p;
        }
    }
    if (!failing) {
        calls += count;
        return {count, 0};
    }
    // With 5 calls counted, a run of 10 and a plan from 7, one call passes and the count becomes
    // 7, the failing call included.
    const long passed = at - calls - 1;
    calls = at;
    ++given_;
    return {passed, failing->hostError};
}

}  // namespace ds
