#pragma once

#include "editor/Editor.h"

namespace ds {

// Shows help page `page` and comes back to the caller's key wait. The one
// place the tools and print preparation reach the help viewer from.
void showHelpPage(Editor& e, int page);

}  // namespace ds
