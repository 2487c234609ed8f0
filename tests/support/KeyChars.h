#pragma once

#include "base/ControlCode.h"

namespace ds::testing {

// Keys that come as characters, not as ScanCodes (those are in base/Key.h).
namespace key = ds::control;

}  // namespace ds::testing
