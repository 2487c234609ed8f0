/*
 * Counts live guards, so the program reads as suspended until the last is destroyed.
 */
#include "host/web/browser/ProgramSuspension.h"

namespace ds {
namespace {

int depth = 0;

}  // namespace

ProgramSuspension::ProgramSuspension() { ++depth; }
ProgramSuspension::~ProgramSuspension() { --depth; }

bool programSuspended() { return depth > 0; }

}  // namespace ds
