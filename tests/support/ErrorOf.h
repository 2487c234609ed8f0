#pragma once

#include "base/ProgramError.h"

namespace ds::testing {

// The error number a call raises, or 0 when it raises none.
template <typename F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const ProgramError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace ds::testing
