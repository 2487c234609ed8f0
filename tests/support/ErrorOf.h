#pragma once

#include "base/BasicError.h"

namespace ds::testing {

// The error number a call raises, or 0 when it raises none.
template <typename F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const BasicError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace ds::testing
