/*
 * Counts live PageCall objects, so nested calls still register correctly.
 */
#include "host/web/browser/PageCalls.h"

namespace ds {
namespace {

int depth = 0;

}  // namespace

PageCall::PageCall() { ++depth; }
PageCall::~PageCall() { --depth; }

bool inPageCall() { return depth > 0; }

}  // namespace ds
