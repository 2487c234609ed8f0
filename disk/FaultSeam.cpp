/*
 * Counts host calls by operation and fails those whose count falls in a planned range.
 */
#include "disk/FaultSeam.h"

#include <algorithm>

namespace ds {

void FaultSeam::failAt(HostOperation op, int nth, int hostError, int times) {
    // After 3 calls, nth 2 with times 2 fails calls 5 and 6; values below 1 count as 1.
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

}  // namespace ds
