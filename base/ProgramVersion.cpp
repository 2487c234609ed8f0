/*
 * Gives the version the build defines, or "unknown" without one.
 */
#include "base/ProgramVersion.h"

#ifndef DOTSMITH_VERSION
#define DOTSMITH_VERSION "unknown"
#endif

namespace ds {

const char* programVersion() { return DOTSMITH_VERSION; }

}  // namespace ds
